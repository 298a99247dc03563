/*
 * Flies a projectile by integrating a velocity kept in its direction attribute and writing the
 * results to its position attribute, whose change handler moves the transform. Enabling starts a
 * task that waits for the early update, fetches the attributes, turns the direction into a
 * velocity and enters the loop. A flight number ties a task to its start, so raising the number
 * makes older tasks stop at their next check.
 */
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {

// Gives zero for a length of 1e-5 or less, where dividing would yield NaN or rounding noise; such
// a projectile starts with no velocity.
glm::vec3 Normalized(glm::vec3 vector) {
  const float length = glm::length(vector);
  return length > 0.00001f ? vector / length : glm::vec3(0.0f);
}

}  // namespace

void ProjectileMovementController::OnEnable() {
  _cancellation.Begin();
  _attributable = GetGameObject().GetComponent<Projectile>();
  if (_attributable != nullptr)
    _addedToken = _attributable->OnAttributeAdded.Subscribe(
        [this](const auto& tag, const auto& attribute) { HandleAttributeAdding(tag, attribute); });
  InitiateMovement();
}

void ProjectileMovementController::OnDisable() {
  _cancellation.End();
  if (_attributable != nullptr) _attributable->OnAttributeAdded.Unsubscribe(_addedToken);
  if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
  _movePositionAttribute = nullptr;
  _moveDirectionAttribute = nullptr;
  _attributable = nullptr;
  _totalDistance = 0.0f;
  _isDead = false;
  // Retires the flight number, so a task left from this flight fails its `Flying` check even if
  // the component has been enabled again by then.
  ++_flight;
}

void ProjectileMovementController::InitiateMovement() {
  if (_attributable == nullptr) return;
  Fly(++_flight).Forget();
}

Engine::Task<> ProjectileMovementController::Fly(std::uint64_t flight) {
  // The factory places and dresses the projectile after it became active.
  co_await Engine::NextFrame(Engine::FramePhase::EarlyUpdate, _cancellation.Token());
  if (!Flying(flight)) co_return;
  // Looked up now, after the builder, which may have added them.
  auto& projectile = *_attributable;
  auto position = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MovePositionAttribute>(projectile);
  // A restart within the same flight normally finds the same attribute and keeps its subscription;
  // subscribing again would set the transform twice per change. If the attribute was replaced, the
  // old subscription is dropped first.
  if (position != _movePositionAttribute) {
    if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
    _movePositionAttribute = position;
    _positionToken = position->OnChanged.Subscribe([this](Fundamentals::IAttribute&) {
      GetGameObject().GetTransform().SetPosition(_movePositionAttribute->Value());
    });
  }
  _moveDirectionAttribute = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>(projectile);
  const auto speed = projectile.GetAttribute<Equipments::CharacteristicsTag, MovementSpeedAttribute>();
  // From here on the attribute holds a velocity: (0, 0, 2) at speed 10 becomes (0, 0, 10).
  // Normalising first keeps a restart from multiplying the speed in twice. Without a speed
  // attribute the velocity is zero.
  _moveDirectionAttribute->SetValue(Normalized(_moveDirectionAttribute->Value()) * (speed ? speed->Value() : 0.0f));
  co_await UpdateCycle(flight);
}

Engine::Task<> ProjectileMovementController::UpdateCycle(std::uint64_t flight) {
  float maxDistance = _maxDistance;
  if (_takeDistanceFromAttribute) {
    const auto range = _attributable->GetAttribute<Equipments::CharacteristicsTag, ProjectileMaxDistanceAttribute>();
    // The range is read once per start, so a later change has no effect on the running loop. A
    // missing attribute gives 0, and the first pass then kills the projectile before it moves.
    maxDistance = range ? range->Value() : 0.0f;
  }
  while (Flying(flight)) {
    // Tested before the step, so the last step may overshoot: with a range of 50 and steps of 0.6,
    // 83 steps reach 49.8 and the 84th ends at 50.4.
    if (_totalDistance >= maxDistance) {
      Kill();
      co_return;
    }
    const float dt = Engine::Time::DeltaTime();
    // Gravity is added before the move, so the step already uses the new velocity: from rest, 9.81
    // down and a step of 0.02 s give 0.1962 m/s and a drop of 0.003924 m.
    if (_useGravity) _moveDirectionAttribute->SetValue(_moveDirectionAttribute->Value() + Gravity() * dt);
    const glm::vec3 velocity = _moveDirectionAttribute->Value();
    MoveTo(GetGameObject().GetTransform().Position() + velocity * dt, velocity);
    _totalDistance += glm::length(velocity) * dt;
    co_await Engine::NextFrame(Engine::FramePhase::FixedStep, _cancellation.Token());
  }
}

glm::vec3 ProjectileMovementController::Gravity() const {
  return _isEngineGravity ? EngineGravity() : _customGravity;
}

glm::vec3 ProjectileMovementController::EngineGravity() const {
  return _physics != nullptr ? _physics->World().Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

bool ProjectileMovementController::Flying(std::uint64_t flight) const {
  return flight == _flight && !_isDead && _attributable != nullptr && _cancellation.IsActive();
}

void ProjectileMovementController::Kill() {
  if (_isDead || _attributable == nullptr) return;
  // `_isDead` is left to `HandleAttributeAdding`, so a death marked by other code ends the flight
  // in the same way.
  _attributable->AddAttribute<Gameplay::EffectsTag, DeathAttribute>();
}

void ProjectileMovementController::MoveTo(glm::vec3 position, glm::vec3 velocity, bool rotate) {
  const glm::vec3 delta = position - _movePositionAttribute->Value();
  // The squared limit means that moves shorter than 1e-5 write nothing, and so cause neither a
  // transform update nor a collision cast.
  if (glm::dot(delta, delta) >= 1e-10f) _movePositionAttribute->SetValue(position);
  // Normalising a zero velocity would give NaN, so a projectile standing still keeps its rotation.
  if (rotate && glm::dot(velocity, velocity) > 1e-10f)
    GetGameObject().GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0)));
}

void ProjectileMovementController::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                         const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
      Fundamentals::IsInstance<DeathAttribute>(*attribute))
    _isDead = true;
}

void ProjectileMovementController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_takeDistanceFromAttribute", _takeDistanceFromAttribute);
  archive.Field("_maxDistance", _maxDistance);
  archive.Field("_useGravity", _useGravity);
  archive.Field("_isCustomGravity", _isEngineGravity);
  archive.Field("_customGravity", _customGravity);
}

}  // namespace Implementations::Combat
