/*
 * Holds the state shared by the target controllers: the timed scan, the references to the unit and
 * the access to its target slot. Target reads the cached slot, and StoreTarget is the one place
 * here that writes it. Derived classes supply the search and can extend SetTarget and ResetTarget.
 */
#include "Combat/Specifics/Controllers/SimpleTargetController.h"

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

// Fills the slot cache early, because Target does not look the slot up and reports none until it
// is cached.
void SimpleTargetController::Awake() { TargetSlot(); }

void SimpleTargetController::Update() {
  if (!_scan) return;
  if (_scanWatch.Check(_scanRate)) {
    _scanWatch.Reset();
    FindTarget();
  }
  _scanWatch.Tick(Engine::Time::DeltaTime());
}

void SimpleTargetController::SetTarget(ICombatTarget* target) {
  // Setting the same target again would write the slot and raise its events for no change.
  if (target == Target()) return;
  StoreTarget(target);
}

void SimpleTargetController::ResetTarget() { StoreTarget(nullptr); }

void SimpleTargetController::ValidateTargetExistance() {
  const ICombatTarget* target = Target();
  if (target == nullptr || TargetProvider::IsAlive(*target)) return;
  ResetTarget();
  // Advances the watch by a whole interval so that the next check is due: at a rate of 0.5 s, a
  // watch at 0.1 s moves to 0.6 s.
  _scanWatch.Tick(_scanRate);
}

ICombatTarget* SimpleTargetController::Target() const {
  if (!_combatTargetAttribute) return nullptr;
  // The slot holds a plain component, so one that is not a combat target also reads as none.
  return dynamic_cast<ICombatTarget*>(_combatTargetAttribute->Value().Get());
}

Fundamentals::IAttributable* SimpleTargetController::Attributable() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
}

const ICombatTarget* SimpleTargetController::OwnTarget() const {
  return dynamic_cast<const ICombatTarget*>(_combatTarget.Get());
}

Engine::Transform& SimpleTargetController::Origin() const {
  Engine::Transform* origin = _transform.Get();
  return origin ? *origin : GetGameObject().GetTransform();
}

CombatTargetAttribute* SimpleTargetController::TargetSlot() {
  // A failed lookup is not remembered and is tried again on the next call; a found slot is kept
  // from then on.
  if (!_combatTargetAttribute) {
    if (const Fundamentals::IAttributable* unit = Attributable())
      _combatTargetAttribute = unit->GetAttribute<Gameplay::VariablesTag, CombatTargetAttribute>();
  }
  return _combatTargetAttribute.get();
}

void SimpleTargetController::StoreTarget(ICombatTarget* target) {
  CombatTargetAttribute* slot = TargetSlot();
  // A unit without the slot cannot hold a target, so the request is dropped silently.
  if (slot == nullptr) return;
  slot->SetValue(Engine::ComponentHandle<Engine::Component>(dynamic_cast<Engine::Component*>(target)));
}

void SimpleTargetController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_combatTarget", _combatTarget);
  archive.Field("_transform", _transform);
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_obstaclesMask", _obstaclesMask);
  archive.Field("_scan", _scan);
  archive.Field("_scanRate", _scanRate);
}

}  // namespace Implementations::Combat
