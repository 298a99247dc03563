#pragma once

#include <string_view>

#include "Combat/Specifics/Controllers/ZoneTargetScanner.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Combat {

/// The base of the skill target pickers: they hold no target but hand out a random
/// one of the "Skills Zone Scanner" on request.
class SkillTargetController : public Engine::Registered<SkillTargetController, Engine::Component>,
                              public Engine::Injectable<SkillTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SkillTargetController, Game";

  /// Looks up the scanner published under "Skills Zone Scanner"; none when there is none.
  void Construct(Data::DataManager& dataManager);
  /// Sets the scanner directly.
  void SetZoneScanner(ZoneTargetScanner* scanner) {
    _zoneScanner = Engine::ComponentHandle<ZoneTargetScanner>(scanner);
  }

  /// A target, or null when there is none to give.
  virtual ICombatTarget* GetRandomTarget() = 0;

 protected:
  SkillTargetController() = default;

  /// The scanner's targets without `FlyingAttribute` under `CharacteristicsTag`; empty without a scanner.
  TargetList GroundTargets() const;
  /// A uniformly drawn member, or null for an empty list.
  static ICombatTarget* RandomMember(const TargetList& targets);

 private:
  Engine::ComponentHandle<ZoneTargetScanner> _zoneScanner;
};

/// Picks any ground target of the skills zone.
class GroundTargetController : public Engine::Registered<GroundTargetController, SkillTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.GroundTargetController, Game";

  ICombatTarget* GetRandomTarget() override;
};

/// Picks a ground target for the burger decoy, preferring those neither immune to
/// aggro (`ImmuneAggroAttribute`) nor already under an aggro effect (`EffectsTag`).
class BurgerTargetController : public Engine::Registered<BurgerTargetController, SkillTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BurgerTargetController, Game";

  ICombatTarget* GetRandomTarget() override;
};

}  // namespace Implementations::Combat
