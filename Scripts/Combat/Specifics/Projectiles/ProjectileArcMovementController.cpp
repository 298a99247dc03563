/*
 * Flies a projectile along a sine-shaped arc by computing each position from elapsed time, not by
 * integrating a velocity. Enabling subscribes to attribute and collision events and starts the Fly
 * coroutine; the handlers only raise flags, which the loop reads at the top of its next pass.
 * Death ends the flight silently, while a hit or the end of the flight time marks the target as
 * reached. Disabling resets the flags, the subscriptions and the scale, so the same object can fly
 * again.
 */
#include "Combat/Specifics/Projectiles/ProjectileArcMovementController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void ProjectileArcMovementController::OnEnable() {
  _cancellation.Begin();
  // Captured before the early return below, because OnDisable restores this scale even when no
  // projectile was found.
  _initialScale = GetGameObject().GetTransform().LocalScale();
  _attributable = GetGameObject().GetComponent<Projectile>();
  if (_attributable == nullptr) return;
  _addedToken = _attributable->OnAttributeAdded.Subscribe([this](const auto& tag, const auto& attribute) {
    // Only a death attribute added under the effects tag counts; the same attribute under another
    // tag does not end the flight.
    if (tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
        Fundamentals::IsInstance<DeathAttribute>(*attribute))
      _isDead = true;
  });
  _collisionDetector = GetGameObject().GetComponent<ICollisionDetector>();
  if (_collisionDetector != nullptr)
    _hitToken = _collisionDetector->OnCollisionDetected().Subscribe([this](const Engine::CastHit&) { _isCollided = true; });
  Fly(_cancellation.Token()).Forget();
}

void ProjectileArcMovementController::OnDisable() {
  // Flags left set would end the next flight on its first pass.
  _isCollided = false;
  _isDead = false;
  _cancellation.End();
  if (_attributable != nullptr) {
    _attributable->OnAttributeAdded.Unsubscribe(_addedToken);
    // Removed so that a reused projectile does not start out already marked as arrived.
    _attributable->RemoveAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>();
  }
  if (_collisionDetector != nullptr) _collisionDetector->OnCollisionDetected().Unsubscribe(_hitToken);
  _attributable = nullptr;
  _collisionDetector = nullptr;
  GetGameObject().GetTransform().SetLocalScale(_initialScale);
}

Engine::Task<> ProjectileArcMovementController::Fly(Engine::CancellationToken token) {
  // The attributes are read after this wait, so positions and speed set between OnEnable and the
  // next early update still shape the flight.
  co_await Engine::NextFrame(Engine::FramePhase::EarlyUpdate, token);
  Fundamentals::IAttributable& projectile = *_attributable;
  Engine::Transform& transform = GetGameObject().GetTransform();
  const auto start = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, StartPositionAttribute>(projectile);
  const auto end = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, EndPositionAttribute>(projectile);
  const auto position = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MovePositionAttribute>(projectile);
  const auto direction = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>(projectile);
  const auto speed = projectile.GetAttribute<Equipments::CharacteristicsTag, MovementSpeedAttribute>();
  if (_isOverrideY) end->SetValue({end->Value().x, _yOverride, end->Value().z});
  // Only x and z count towards the time: an offset of (3, 5, 4) at speed 10 takes 5 / 10 = 0.5 s,
  // whatever the height. A purely vertical throw therefore has a time of 0 and arrives at once,
  // where it stands.
  const glm::vec3 along = end->Value() - start->Value();
  const float speedValue = speed ? speed->Value() : 0.0f;
  // No speed: the flight takes no time and arrives at once.
  _timeToTarget = speedValue > 0.0f ? glm::length(glm::vec2(along.x, along.z)) / speedValue : 0.0f;
  _timeElapsed = 0.0f;
  // The first pass's displacement counts from where this flight starts.
  _previousPosition = transform.Position();

  float t = 0.0f;
  const glm::vec3 peakScale = _enableScaling ? _initialScale * _scaleMultiplier : _initialScale;
  if (_enableScaling) transform.SetLocalScale(_initialScale);
  while (true) {
    // Checked before arrival, so a projectile that died and hit something in the same frame is not
    // marked as having reached its target.
    if (_isDead) co_return;
    if (_isCollided || t >= 1.0f || _timeToTarget <= 0.0f) break;
    _timeElapsed += Engine::Time::DeltaTime();
    // Left unclamped so that the loop can see the end: 0.52 s of a 0.5 s flight gives t = 1.04 and
    // c = 1. That pass still places the projectile at the end, and the next one breaks out.
    t = _timeElapsed / _timeToTarget;
    const float c = std::clamp(t, 0.0f, 1.0f);
    // The lift uses the clamped progress too: the last pass, which overshoots t = 1 by up
    // to a frame, lands on the end position instead of below it.
    const float lift = _height * std::sin(c * 3.1415927f);
    // With a height of 4, c = 0.25 lifts the point by about 2.83 above the straight line, c = 0.5
    // by the full 4, and c = 1 by practically nothing.
    position->SetValue(start->Value() + (end->Value() - start->Value()) * c + glm::vec3(0.0f, lift, 0.0f));
    transform.SetPosition(position->Value());
    const glm::vec3 displacement = transform.Position() - _previousPosition;
    // Here the direction attribute holds the distance moved in this pass, neither a unit vector
    // nor a velocity, so its length varies with the frame time.
    direction->SetValue(displacement);
    // Compares the squared length, so moves shorter than 0.00001 keep the old rotation;
    // normalizing a zero displacement would give an invalid one.
    if (_rotate && glm::dot(displacement, displacement) > 1e-10f)
      transform.SetRotation(glm::quatLookAtLH(glm::normalize(displacement), glm::vec3(0, 1, 0)));
    // The scale follows the same sine as the lift: a multiplier of 2 gives twice the initial size
    // at mid-flight and the initial size again at the end.
    if (_enableScaling)
      transform.SetLocalScale(_initialScale + (peakScale - _initialScale) *
                                                  std::clamp(std::sin(c * 3.1415927f), 0.0f, 1.0f));
    // The test is strict and the end position was set to this same height, so touching down
    // exactly on it is left to the timer. The flag takes effect on the next pass, after the
    // corrected position has stood for a frame.
    if (_isOverrideY && transform.Position().y < _yOverride) {
      const glm::vec3 p = transform.Position();
      transform.SetPosition({p.x, _yOverride, p.z});
      _isCollided = true;
    }
    // Taken after the height correction, so the next displacement starts from where the projectile
    // really stands.
    _previousPosition = transform.Position();
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  }
  // Reached by every break above, so a collision reports the point of the stop and not the planned
  // end position.
  auto reached = std::make_shared<Equipments::TargetReachedAttribute>();
  reached->SetValue(transform.Position());
  projectile.AddAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>(nullptr, reached);
}

void ProjectileArcMovementController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rotate", _rotate);
  archive.Field("_isOverrideY", _isOverrideY);
  archive.Field("_yOverride", _yOverride);
  archive.Field("_height", _height);
  archive.Field("_enableScaling", _enableScaling);
  archive.Field("_scaleMultiplier", _scaleMultiplier);
}

}  // namespace Implementations::Combat
