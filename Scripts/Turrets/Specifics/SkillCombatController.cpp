/*
 * Drives a skill unit by putting markers on it instead of calling its shoot handler. Enabling
 * starts CacheAttributes, which waits for the next frame, fetches the unit's combat target
 * attribute and lets Update work. Update then requests reloads and, when the unit is idle, sets a
 * target and adds the shoot marker. Disabling drops the cached attribute, so each enable fetches
 * it anew.
 */
#include "Turrets/Specifics/SkillCombatController.h"

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

using Gameplay::EffectsTag;

void SkillCombatController::Set(Units::Unit* unit, Combat::SkillTargetController* picker) {
  _turret = Engine::ComponentHandle<Units::Unit>(unit);
  _skillTargetController = Engine::ComponentHandle<Combat::SkillTargetController>(picker);
}

void SkillCombatController::OnEnable() {
  _cached = false;
  CacheAttributes(DisableCancellationToken()).Forget();
}

void SkillCombatController::OnDisable() {
  _cached = false;
  _combatTargetAttribute.reset();
}

Engine::Task<> SkillCombatController::CacheAttributes(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (Units::Unit* unit = _turret.Get())
    _combatTargetAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
  // Set even when the unit or its attribute was not found; Update tests both itself, and the
  // lookup is not repeated until the next enable.
  _cached = true;
}

void SkillCombatController::Update() {
  if (!_cached || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  Units::Unit* unit = _turret.Get();
  if (unit == nullptr || !_combatTargetAttribute) return;
  // Placed before the busy test, so a reload is requested even while a volley is still running.
  if (unit->ContainAttribute<EffectsTag, Combat::ReloadRequiredAttribute>())
    unit->AddAttribute<EffectsTag, Combat::RefreshEffectAttribute>();
  if (unit->ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>() ||
      unit->ContainAttribute<EffectsTag, Combat::ReloadEffectAttribute>())
    return;
  Combat::SkillTargetController* picker = _skillTargetController.Get();
  auto* target = picker ? dynamic_cast<Engine::Component*>(picker->GetRandomTarget()) : nullptr;
  if (target == nullptr) return;
  // The target must be written before the marker is added, because TurretShootAttributeHandler
  // removes a marker that arrives while there is no target.
  _combatTargetAttribute->SetValue(Engine::ComponentHandle<Engine::Component>(target));
  unit->AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void SkillCombatController::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  archive.Field("_turret", _turret);
  archive.Field("_skillTargetController", _skillTargetController);
}

}  // namespace Implementations::Turrets
