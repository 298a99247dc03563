/*
 * Turns a support's body towards its combat target and signals its unit when to reload or fire.
 * `Awake` caches shared pointers to the unit's attributes, and `Update` reads their current
 * values, so a target or weapon written into them takes effect on the next frame. Two event
 * handlers, subscribed between `OnEnable` and `OnDisable`, keep the death flag, which gates
 * `Update` together with the gameplay state. Requests go out as marker attributes added to the
 * unit; the weapon itself is only read.
 */
#include "Supports/Specifics/SupportCombatController.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Extensions/Specifics/TransformExtensions.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Supports/Specifics/Detail/SupportSteps.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

// Only the addresses are kept, so both managers must outlive this component. `Update` does nothing
// until the gameplay manager is set.
void SupportCombatController::Construct(Units::UnitsManager& unitsManager, Gameplay::GameplayManager& gameplayManager) {
  _unitsManager = &unitsManager;
  _gameplayManager = &gameplayManager;
}

// The handle holds a plain component, so the cast asks whether it is also an attribute container.
// The result is null both for an empty handle and for a component of another kind.
Fundamentals::IAttributable* SupportCombatController::UnitObject() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_unit.Get());
}

void SupportCombatController::Awake() {
  Fundamentals::IAttributable* unit = UnitObject();
  if (unit == nullptr) return;
  _rotationSpeedAttribute = unit->GetAttribute<CharacteristicsTag, Combat::RotationSpeedAttribute>();
  // The exemplar asks for a slot of exactly this class. The main and second device slots are
  // `DeviceAttribute`s too and could otherwise be returned in place of the current weapon.
  const Combat::DeviceAttribute exemplar;
  _deviceAttribute = unit->GetAttribute<VariablesTag, Combat::DeviceAttribute>(nullptr, &exemplar);
  _combatTargetAttribute = unit->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
  _playerTransformAttribute = unit->GetAttribute<ParametersTag, Combat::PlayerTransformAttribute>();
  // Nobody awaits the task, so `Awake` returns at once. It carries the destroy token because its
  // body still uses this component after the wait.
  ReapplyDefinition(DestroyCancellationToken()).Forget();
}

Engine::Task<> SupportCombatController::ReapplyDefinition(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // The unit is looked up again after the wait instead of being carried across it, since the
  // handle may no longer resolve a frame later.
  Detail::ReapplyDefinition(UnitObject(), _unitsManager);
}

void SupportCombatController::OnEnable() {
  Fundamentals::IAttributable* unit = UnitObject();
  if (unit == nullptr) return;
  _addedToken = unit->OnAttributeAdded.Subscribe(
      [this](const auto& tag, const auto& attribute) { HandleAttributeAdding(tag, attribute); });
  _removedToken = unit->OnAttributeRemoved.Subscribe(
      [this](const auto& tag, const auto& attribute) { HandleAttributeRemoving(tag, attribute); });
}

void SupportCombatController::OnDisable() {
  if (Fundamentals::IAttributable* unit = UnitObject()) {
    unit->OnAttributeAdded.Unsubscribe(_addedToken);
    unit->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  // A marker removed while unsubscribed would go unheard, so the flag is cleared here and the next
  // enable starts alive.
  _isDead = false;
}

void SupportCombatController::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                    const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // Both handlers hear about every attribute of the unit; anything but the death marker passes
  // without effect.
  if (Detail::IsDeathMarker(tag, attribute)) _isDead = true;
}

void SupportCombatController::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                      const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (Detail::IsDeathMarker(tag, attribute)) _isDead = false;
}

void SupportCombatController::Update() {
  if (_isDead || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  RotateCharacter();
  ProcessCombat();
}

void SupportCombatController::RotateCharacter() {
  Engine::Transform* body = _transform.Get();
  if (body == nullptr) return;
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  const auto* target =
      _combatTargetAttribute ? dynamic_cast<Combat::ICombatTarget*>(_combatTargetAttribute->Value().Get()) : nullptr;
  if (target != nullptr && target->Transform() != nullptr) {
    direction = target->Transform()->Position() - body->Position();
    // Dropping the height keeps the body upright: a target offset of (3, 2, 4) becomes (3, 0, 4),
    // so the support turns towards it without tilting.
    direction.y = 0.0f;
  }
  const float speed = _rotationSpeedAttribute ? _rotationSpeedAttribute->Value() : 0.0f;
  // The step is scaled by the frame time to make the turn independent of frame rate: a speed of
  // 180 over a 0.02 s frame passes 3.6. A unit without a rotation speed passes 0.
  Extensions::TransformExtensions::LookInDirectionSmooth(*body, direction, glm::vec3(0.0f, 1.0f, 0.0f),
                                                         speed * Engine::Time::DeltaTime());
}

void SupportCombatController::ProcessCombat() {
  Combat::Device* device = _deviceAttribute ? _deviceAttribute->Value().Get() : nullptr;
  const auto* target =
      _combatTargetAttribute ? dynamic_cast<Combat::ICombatTarget*>(_combatTargetAttribute->Value().Get()) : nullptr;
  if (device == nullptr || target == nullptr || target->Transform() == nullptr) return;
  Fundamentals::IAttributable* unit = UnitObject();
  // The reload request comes before the player and reach checks, so a weapon is reloaded even
  // while the target is too far away to be shot at.
  if (device->ContainAttribute<EffectsTag, Combat::ReloadRequiredAttribute>())
    unit->AddAttribute<EffectsTag, Combat::RefreshEffectAttribute>();
  const Engine::Transform* player = _playerTransformAttribute ? _playerTransformAttribute->Value().Get() : nullptr;
  if (player == nullptr) return;
  // Measured from the player, not from this support, and in full 3D, unlike the flattened turn
  // above. With the centres 10 apart and a radius of 1.5 the distance is 8.5: a reach of 8.5 still
  // fires, a reach of 8 does not.
  const float distance = glm::distance(target->Transform()->Position(), player->Position()) - target->Radius();
  const auto reach = device->GetAttribute<CharacteristicsTag, Combat::AttackDistanceAttribute>();
  // A weapon without an attack distance is never used from here.
  if (reach && distance <= reach->Value()) unit->AddAttribute<EffectsTag, Combat::UseEffectAttribute>();
}

void SupportCombatController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_transform", _transform);
  archive.Field("_combatTargetController", _combatTargetController);
}

}  // namespace Implementations::Supports
