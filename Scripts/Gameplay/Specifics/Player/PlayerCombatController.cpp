/*
 * Drives the player's aiming and firing by reading attributes from the unit and adding marker
 * attributes to it. Each Update first turns the body and records whether it faces the target, then
 * uses that result to decide on a shot. Selecting a target passes it to the combat target
 * controller and may pause the turning. Attribute events on the unit set and clear the dead flag,
 * which stops Update's work and guards the loss event.
 */
#include "Gameplay/Specifics/Player/PlayerCombatController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Events/Specifics/GameEvents.h"
#include "Extensions/Specifics/TransformExtensions.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gameplay {
namespace {

// The horizontal part of a direction, normalised; (0, 0) when it is too short.
glm::vec2 Flat(glm::vec3 direction) {
  // The world z goes into the 2D vector's y; height is dropped.
  const glm::vec2 flat(direction.x, direction.z);
  const float length = glm::length(flat);
  // Dividing by a length near zero would give unusable values. The zero vector returned instead
  // makes any dot product 0, so with a threshold of 0 or more it never counts as facing.
  return length < 0.00001f ? glm::vec2(0.0f) : flat / length;
}

bool IsDeathMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // Both tag and attribute type must match: a DeathAttribute under another tag is not a death
  // here.
  return dynamic_cast<const EffectsTag*>(tag.get()) != nullptr &&
         dynamic_cast<const Combat::DeathAttribute*>(attribute.get()) != nullptr;
}

}  // namespace

void PlayerCombatController::Construct(Units::UnitsManager& unitsManager,
                                       std::shared_ptr<Events::EventsManager> eventsManager,
                                       std::shared_ptr<GameplayManager> gameplayManager) {
  _unitsManager = &unitsManager;
  _eventsManager = std::move(eventsManager);
  _gameplayManager = std::move(gameplayManager);
}

void PlayerCombatController::Awake() { ApplyUnitDataNextFrame().Forget(); }

Engine::Task<> PlayerCombatController::ApplyUnitDataNextFrame() {
  co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
  Units::Unit* unit = _unit.Get();
  // Tested after the wait, so the unit and the manager may still be supplied between waking and
  // the next frame.
  if (!unit || !_unitsManager) co_return;
  const auto id = unit->GetAttribute<ParametersTag, Units::UnitAttribute>();
  if (!id || id->Value().empty()) co_return;
  if (const auto data = _unitsManager->GetUnitData(id->Value())) {
    unit->ApplyDataAttributes(*data);
  } else {
    // An unknown id is only logged; the unit keeps the attributes it already has.
    Engine::Log::Error("The player's unit data '{}' is not in the units config", id->Value());
  }
}

void PlayerCombatController::OnEnable() {
  _isRunWon = false;
  if (Units::Unit* unit = _unit.Get()) {
    // Remembers which unit the tokens belong to, since _unit can be set to another one before
    // OnDisable runs.
    _listenedUnit = unit;
    _addedToken = unit->OnAttributeAdded.Subscribe(
        [this](const auto& tag, const auto& attribute) { HandleAttributeAdding(tag, attribute); });
    _removedToken = unit->OnAttributeRemoved.Subscribe(
        [this](const auto& tag, const auto& attribute) { HandleAttributeRemoving(tag, attribute); });
  }
  if (_eventsManager)
    _wonToken = _eventsManager->SubscribeWithoutArgument<Events::GameWonEvent>([this] { _isRunWon = true; });
}

void PlayerCombatController::OnDisable() {
  // The unit may be gone already; its events went with it.
  if (_listenedUnit && _unit.Get() == _listenedUnit) {
    _listenedUnit->OnAttributeAdded.Unsubscribe(_addedToken);
    _listenedUnit->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  _listenedUnit = nullptr;
  if (_eventsManager) _eventsManager->Unsubscribe<Events::GameWonEvent>(_wonToken);
  _isDead = false;
}

void PlayerCombatController::Update() {
  Units::Unit* unit = _unit.Get();
  if (_isDead || !unit) return;
  // Must come before ProcessCombat, which reads the facing flag updated here.
  RotateCharacter(*unit);
  ProcessCombat(*unit);
}

Combat::ICombatTarget* PlayerCombatController::CurrentTarget(const Units::Unit& unit) const {
  const auto attribute = unit.GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
  if (!attribute) return nullptr;
  auto* target = dynamic_cast<Combat::ICombatTarget*>(attribute->Value().Get());
  // A target without a transform counts as none, so callers may use Transform() without a null
  // test.
  return target && target->Transform() ? target : nullptr;
}

Combat::Device* PlayerCombatController::CurrentDevice(const Units::Unit& unit) const {
  const auto attribute = unit.GetAttribute<VariablesTag, Combat::DeviceAttribute>();
  return attribute ? attribute->Value().Get() : nullptr;
}

void PlayerCombatController::RotateCharacter(Units::Unit& unit) {
  if (_rotationDelayed) {
    _rotationDelayTimer -= Engine::Time::DeltaTime();
    // While the hold lasts, the facing flag is not recomputed and keeps its last value.
    if (_rotationDelayTimer > 0.0f) return;
    _rotationDelayed = false;
  }
  Engine::Transform* body = _transform.Get();
  if (!body) return;
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  if (const Combat::ICombatTarget* target = CurrentTarget(unit)) {
    direction = target->Transform()->Position() - body->Position();
    // Levels the direction so the body turns about the vertical only and does not tilt towards
    // higher or lower targets.
    direction.y = 0.0f;
  }
  // Compares cosines, measured before this frame's turn: 60 degrees off gives 0.5, straight ahead
  // gives 1. A higher threshold demands a closer aim.
  _isTurnedTowardsTarget = glm::dot(Flat(GetTransform().Forward()), Flat(direction)) > _epsilonDotProduct;
  const auto speed = unit.GetAttribute<Equipments::CharacteristicsTag, Combat::RotationSpeedAttribute>();
  // The share of the remaining turn made this frame: speed 5 at 0.02 s gives 0.1, while a 0.5 s
  // frame would give 2.5 and is capped at 1 to avoid overshooting. A unit without the speed
  // attribute does not turn.
  const float factor = std::clamp((speed ? speed->Value() : 0.0f) * Engine::Time::DeltaTime(), 0.0f, 1.0f);
  Extensions::TransformExtensions::LookInDirectionSmooth(*body, direction, factor);
}

void PlayerCombatController::ProcessCombat(Units::Unit& unit) {
  Combat::Device* device = CurrentDevice(unit);
  const Combat::ICombatTarget* target = CurrentTarget(unit);
  if (!device || !target) return;
  // Asked for before the range and facing tests, so a reload needs a target but not one in reach.
  if (device->ContainAttribute<EffectsTag, Combat::ReloadRequiredAttribute>())
    unit.AddAttribute<EffectsTag, Combat::RefreshEffectAttribute>();
  const Engine::Transform* body = _transform.Get();
  if (!body) return;
  // Measured to the target's edge and, unlike the facing test, including height: centres 6 apart
  // with radius 1 give 5, which a reach of 5 still accepts.
  const float distance = glm::length(target->Transform()->Position() - body->Position()) - target->Radius();
  const auto reach = device->GetAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>();
  if (reach && distance <= reach->Value() && _isTurnedTowardsTarget)
    unit.AddAttribute<EffectsTag, Combat::UseEffectAttribute>();
}

void PlayerCombatController::SelectTarget(Fundamentals::IAttributable* target) {
  Units::Unit* unit = _unit.Get();
  if (!unit) return;
  // Read before the new target is set, so this tells whether one was already held. A first
  // selection starts no hold and the body turns at once.
  if (CurrentTarget(*unit)) {
    const auto hold = unit->GetAttribute<Equipments::CharacteristicsTag, Combat::AnimationDurationAttribute>();
    _rotationDelayed = true;
    // Without the attribute the timer is 0 and the hold ends at the next rotation step.
    _rotationDelayTimer = hold ? hold->Value() : 0.0f;
  }
  if (!target) {
    unit->RemoveAttribute<EffectsTag, Combat::TargetSelectedAttribute>();
    return;
  }
  unit->AddAttribute<EffectsTag, Combat::TargetSelectedAttribute>();
  const auto own = target->GetAttribute<ParametersTag, Combat::OwnCombatTargetAttribute>();
  auto* combatTarget = own ? dynamic_cast<Combat::ICombatTarget*>(own->Value().Get()) : nullptr;
  // The controller is called even when the selected object offers no combat target; it then
  // receives null.
  if (Combat::CombatTargetController* controller = _combatTargetController.Get()) controller->SetTarget(combatTarget);
}

void PlayerCombatController::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (!IsDeathMarker(tag, attribute) || _isDead) return;
  // Leaving here keeps _isDead false, so a death outside an active run or after the win does not
  // stop Update.
  if (!_gameplayManager || !_gameplayManager->IsGameplayStateActive() || _isRunWon) return;
  // Set before firing, so a death marker added by a listener during the event cannot raise a
  // second loss.
  _isDead = true;
  if (_eventsManager) _eventsManager->Fire(Events::GameLostEvent{});
}

void PlayerCombatController::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                     const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // Removing the death marker, as on a revival, lets Update resume and a later death count again.
  if (IsDeathMarker(tag, attribute)) _isDead = false;
}

// Only the wiring and the facing threshold are stored; the dead, won and hold states belong to the
// running scene.
void PlayerCombatController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_transform", _transform);
  archive.Field("_combatTargetController", _combatTargetController);
  archive.Field("_epsilonDotProduct", _epsilonDotProduct);
}

}  // namespace Implementations::Gameplay
