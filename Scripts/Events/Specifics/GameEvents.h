#pragma once

#include <string>

#include "Events/Basics/ReferenceEvent.h"
#include "Events/Specifics/IEvent.h"

// The game's event records. Each is a plain record of its fields, so they share
// this catalogue header; they need only what their fields need, not the bus.

namespace Implementations::Fundamentals {
class AttributableSceneObject;
}

namespace Implementations::Events {

/// Fired by the wave spawner before a boss wave.
struct BossComingEvent {};

/// Fired on every change of the boss health; shared by every handler.
struct BossHealthChangedEvent : ReferenceEvent {
  BossHealthChangedEvent(float maxHealth, float currentHealth) : MaxHealth(maxHealth), CurrentHealth(currentHealth) {}
  float MaxHealth = 0.0f;
  float CurrentHealth = 0.0f;
};

/// Fired by the boss controller when the boss reaches the attack zone.
struct BossInAttackZoneEvent {};

/// Fired by the wave spawner when the boss dies.
struct BossKilledEvent {};

/// Fired when the player unit dies.
struct GameLostEvent {};

/// Fired when the run is won.
struct GameWonEvent {};

/// Fired once per in-run level gained; each handler gets its own copy.
struct GameplayLevelUp {
  int Level = 0;
};

/// Fired after a successful in-run merge.
struct MergeCardEvent : IEvent {
  explicit MergeCardEvent(int mergeLevel = 0) : MergeLevel(mergeLevel) {}
  int MergeLevel = 0;
};

/// Fired at each shot of a weapon and at each volley of a turret or skill unit: the
/// object names of the shooter and its target and the weapon (a weapon's object name, a
/// turret's unit id). The log of a run shows who fought; nothing in the game reacts to it.
struct ShotFiredEvent {
  std::string Shooter;
  std::string Weapon;
  std::string Target;
};

/// Fired at each close-combat hit a unit deals (a walker's claws, a support's kick): the
/// object names of the attacker and its target. Like `ShotFiredEvent`, it is a record for
/// the run's log.
struct MeleeStrikeEvent {
  std::string Attacker;
  std::string Target;
};

/// Fired at each blast: the object name of what exploded, how many damage receivers it hit
/// and the damage they took in all. A record for the run's log.
struct ExplosionEvent {
  std::string Source;
  int Hits = 0;
  float Damage = 0.0f;
};

/// Fired when a status is put on a unit or weapon: the status id, the object name of what
/// took it and the label of what gave it (a hit's damage source, a buff tool's holder).
struct StatusAppliedEvent {
  std::string Status;
  std::string Target;
  std::string Source;
};

/// Fired when a picked skill level has taken effect: the skill id, the merge level, the
/// object name of the skill's unit ("" for a weapon line) and its damage after the level
/// (0 for a skill without a unit or damage).
struct SkillAppliedEvent {
  std::string Skill;
  int Level = 0;
  std::string Unit;
  float Damage = 0.0f;
};

/// Fired at the level's end, once per damage source of the run in the order of its first
/// hit: the source's label and the damage it dealt.
struct DamageDealtEvent {
  std::string Source;
  float Damage = 0.0f;
};

/// Fired by the level-up screen once a skill has been applied.
struct OnLevelUpScreenClosed : ReferenceEvent {};

/// Fired when the support upgrade popup closes.
struct SupportCardUpgradeClosedEvent : ReferenceEvent {};

/// Fired when the case reward screen closes.
struct TakeCaseEvent : ReferenceEvent {};

/// Fired when the highlight of a scene object ends; the record does not own it.
struct TutorialObjectHighlightReset : ReferenceEvent {
  explicit TutorialObjectHighlightReset(Fundamentals::AttributableSceneObject* attributable = nullptr) : Attributable(attributable) {}
  Fundamentals::AttributableSceneObject* Attributable = nullptr;
};

/// Fired when the tutorial highlights a scene object; the record does not own it.
struct TutorialObjectHighlighted : ReferenceEvent {
  explicit TutorialObjectHighlighted(Fundamentals::AttributableSceneObject* attributable = nullptr) : Attributable(attributable) {}
  Fundamentals::AttributableSceneObject* Attributable = nullptr;
};

}  // namespace Implementations::Events
