/*
 * Decides each frame whether a turret may fire, and signals it by adding marker attributes to the
 * turret's unit. Enabling starts a task that looks up the target and player attributes one frame
 * later, and `Update` does nothing until that task sets `_cached`. From then on `Update` runs a
 * chain of early returns, so a shot needs every condition to hold in the same frame. Disabling
 * drops the cached attributes, and the next enable looks them up again.
 */
#include "Turrets/Specifics/TurretCombatController.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

using Gameplay::EffectsTag;

namespace {

// Vectors of length 1e-5 or less become zero instead of being divided by nearly nothing. A zero
// direction then gives a dot of 0, which does not count as facing.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void TurretCombatController::Set(Units::Unit* turret, Engine::Transform* rotatingPart) {
  _turret = Engine::ComponentHandle<Units::Unit>(turret);
  _turretRotatingPart = Engine::ComponentHandle<Engine::Transform>(rotatingPart);
}

bool TurretCombatController::IsFacing(glm::vec3 unitPosition, glm::vec3 targetPosition, glm::vec3 headForward) {
  glm::vec3 toTarget = NormalizedOrZero(targetPosition - unitPosition);
  glm::vec3 forward = NormalizedOrZero(headForward);
  // Flattening after normalising leaves a steep direction shorter than 1, so height counts against
  // facing. With a level head aimed straight at the target, a 30 degree rise gives about 0.87 and
  // passes, while 35 degrees gives about 0.82 and fails.
  toTarget.y = 0.0f;
  forward.y = 0.0f;
  return glm::dot(toTarget, forward) > kFacingDot;
}

void TurretCombatController::OnEnable() {
  _cached = false;
  CacheAttributes(DisableCancellationToken()).Forget();
}

void TurretCombatController::OnDisable() {
  _cached = false;
  _combatTargetAttribute.reset();
  _playerTransformAttribute.reset();
}

Engine::Task<> TurretCombatController::CacheAttributes(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (Units::Unit* turret = _turret.Get()) {
    _combatTargetAttribute = turret->GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
    _playerTransformAttribute = turret->GetAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>();
  }
  _cached = true;
}

void TurretCombatController::Update() {
  if (!_cached || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  Units::Unit* turret = _turret.Get();
  if (turret == nullptr || !_combatTargetAttribute) return;
  const auto* target = dynamic_cast<const Combat::ICombatTarget*>(_combatTargetAttribute->Value().Get());
  if (target == nullptr || target->Transform() == nullptr) return;

  // Asked for before the reach and facing tests, so a turret with a target reloads even while it
  // cannot shoot.
  if (turret->ContainAttribute<EffectsTag, Combat::ReloadRequiredAttribute>())
    turret->AddAttribute<EffectsTag, Combat::RefreshEffectAttribute>();

  const Engine::Transform* player = _playerTransformAttribute ? _playerTransformAttribute->Value().Get() : nullptr;
  if (player == nullptr) return;
  const glm::vec3 targetPosition = target->Transform()->Position();
  // With the player 10 from a target of radius 1 the distance is 9, which a reach of exactly 9
  // still accepts.
  const float distance = glm::distance(targetPosition, player->Position()) - target->Radius();
  const auto reach = turret->GetAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>();
  if (!reach || distance > reach->Value()) return;

  const Engine::Transform* head = _turretRotatingPart.Get();
  if (head == nullptr || !IsFacing(turret->GetTransform().Position(), targetPosition, head->Forward())) return;
  if (turret->ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>() ||
      turret->ContainAttribute<EffectsTag, Combat::ReloadEffectAttribute>())
    return;
  turret->AddAttribute<EffectsTag, Combat::ShootEffectAttribute>();
}

void TurretCombatController::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  archive.Field("_turret", _turret);
  archive.Field("_turretRotatingPart", _turretRotatingPart);
}

}  // namespace Implementations::Turrets
