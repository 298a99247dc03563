/*
 * Moves a projectile along its velocity once per fixed step until it reaches its end position,
 * optionally turning it and rescaling a part of it on the way. The coroutine takes its start and
 * distance when it begins, then loops over move, scale, arrival test and wait. The flight number
 * it was started with is checked after each wait and again before the arrival is reported, so a
 * flight that is over stops without marking anything.
 */
#include "Combat/Specifics/Projectiles/ProjectileTargetMovementController.h"

#include <memory>

#include <glm/geometric.hpp>

#include <algorithm>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {

// Gives a zero vector for one too short to have a direction, which makes any dot product with it
// 0.
glm::vec3 Normalized(glm::vec3 vector) {
  const float length = glm::length(vector);
  return length > 0.00001f ? vector / length : glm::vec3(0.0f);
}

}  // namespace

Engine::Task<> ProjectileTargetMovementController::UpdateCycle(std::uint64_t flight) {
  const auto end = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, EndPositionAttribute>(*_attributable);
  Engine::Transform& transform = GetGameObject().GetTransform();
  const glm::vec3 start = transform.Position();
  // Measured once: if the end position changes in flight, only the direction test below follows
  // it, while scaling and the distance test keep this length.
  const float startToEnd = glm::length(start - end->Value());
  Engine::Transform* scaled = _enableScaling ? _scaleTransform.Get() : nullptr;
  if (scaled != nullptr) scaled->SetLocalScale(_initialScale);
  while (true) {
    if (!Flying(flight)) co_return;  // killed, cancelled or re-aimed: no arrival
    const glm::vec3 here = transform.Position();
    // The share flown, taken before this step's move. At 4 of 10 units it is 0.4, so a scale going
    // from 2 to 1 stands at 1.6. With start and end in one place it is 1, which avoids dividing by
    // zero.
    const float progress = startToEnd > 0.0f ? std::clamp(glm::length(start - here) / startToEnd, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 velocity = _moveDirectionAttribute->Value();
    const float dt = Engine::Time::DeltaTime();
    MoveTo(here + velocity * dt, velocity, _isRotate);
    if (scaled != nullptr) scaled->SetLocalScale(_initialScale + (_finalScale - _initialScale) * progress);
    _totalDistance += glm::length(velocity) * dt;
    const glm::vec3 at = _movePositionAttribute->Value();
    // Short of the end, the vector from the end to the projectile points against the velocity and
    // the dot product is negative. On the end it is 0, beyond it positive: with the end at x = 10,
    // flying along +x, a position of 10.3 gives 1. A zero velocity also gives 0 and so ends the
    // loop. The distance test catches a flight that misses the end sideways.
    if (glm::dot(Normalized(velocity), Normalized(at - end->Value())) >= 0.0f ||
        glm::length(start - at) >= startToEnd)
      break;
    co_await Engine::NextFrame(Engine::FramePhase::FixedStep, _cancellation.Token());
  }
  // Checked again because the loop can break straight after a move, and a collision raised by that
  // move may have ended the flight.
  if (!Flying(flight)) co_return;
  // A new attribute for each arrival, given its position before it is added, so whoever reacts to
  // it can read where the projectile stands.
  auto reached = std::make_shared<Equipments::TargetReachedAttribute>();
  reached->SetValue(transform.Position());
  _attributable->AddAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>(nullptr, reached);
}

void ProjectileTargetMovementController::ConfigureLook(bool isRotate, bool enableScaling,
                                                      Engine::Transform* scaleTransform, glm::vec3 initialScale,
                                                      glm::vec3 finalScale) {
  _isRotate = isRotate;
  _enableScaling = enableScaling;
  _scaleTransform = Engine::ComponentHandle<Engine::Transform>(scaleTransform);
  _initialScale = initialScale;
  _finalScale = finalScale;
}

void ProjectileTargetMovementController::Serialize(Engine::JsonArchive& archive) {
  // The base class handles its own fields first; the ones below are this class's additions.
  ProjectileMovementController::Serialize(archive);
  archive.Field("_isRotate", _isRotate);
  archive.Field("_enableScaling", _enableScaling);
  archive.Field("_scaleTransform", _scaleTransform);
  archive.Field("_initialScale", _initialScale);
  archive.Field("_finalScale", _finalScale);
}

}  // namespace Implementations::Combat
