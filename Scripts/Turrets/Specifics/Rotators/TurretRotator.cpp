/*
 * Turns a head towards the target held in the unit's attribute, one limited step per `Update`.
 * Enabling starts a task that fetches the attribute a frame later and then calls `OnCached`; until
 * then, and after a disable, the attribute pointer is empty and `Rotate` does nothing. Subclasses
 * alter the turning through `AimPoint`, `OnCached` and the can-rotate flag.
 */
#include "Turrets/Specifics/Rotators/TurretRotator.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Turrets/Basics/TurretMath.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

void TurretRotator::Set(Units::Unit* turret, Engine::Transform* head, float rotationSpeedDegrees) {
  _turret = Engine::ComponentHandle<Units::Unit>(turret);
  _transform = Engine::ComponentHandle<Engine::Transform>(head);
  _rotationSpeed = rotationSpeedDegrees;
}

void TurretRotator::OnEnable() { Cache(DisableCancellationToken()).Forget(); }

void TurretRotator::OnDisable() { _combatTargetAttribute.reset(); }

Engine::Task<> TurretRotator::Cache(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (Units::Unit* turret = _turret.Get())
    _combatTargetAttribute = turret->GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
  // Called even when no unit or attribute was found, so an override must cope with an empty
  // `TargetAttribute()`.
  OnCached();
}

void TurretRotator::Update() { Rotate(); }

glm::vec3 TurretRotator::AimPoint(const Combat::ICombatTarget& target) const { return target.Transform()->Position(); }

void TurretRotator::Rotate() {
  if (!_combatTargetAttribute || !_canRotate) return;
  // The cast gives null both for an empty handle and for a component that is no combat target; the
  // head then keeps its rotation.
  const auto* target = dynamic_cast<const Combat::ICombatTarget*>(_combatTargetAttribute->Value().Get());
  Engine::Transform* head = _transform.Get();
  if (target == nullptr || target->Transform() == nullptr || head == nullptr) return;
  const glm::quat desired = LookRotation(AimPoint(*target) - head->Position());
  // At 100 degrees a second, a frame of 0.02 s allows a step of 2 degrees at most.
  head->SetRotation(RotateTowards(head->Rotation(), desired, _rotationSpeed * Engine::Time::DeltaTime()));
}

void TurretRotator::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  archive.Field("_turret", _turret);
  archive.Field("_transform", _transform);
  archive.Field("_rotationSpeed", _rotationSpeed);
}

}  // namespace Implementations::Turrets
