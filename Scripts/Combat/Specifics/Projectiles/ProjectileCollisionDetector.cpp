/*
 * Turns position changes of a projectile into physics casts and raises an event for colliders not
 * yet hit in this flight. Enabling subscribes to the position attribute and starts a task that
 * seeds the window of kept positions after the late update, unless a step has seeded it before. A
 * step casts from the oldest kept position to the new one, reports the hits and then slides the
 * window. Subclasses supply the casts; disabling clears the window and the reported colliders, so
 * the next flight starts afresh.
 */
#include "Combat/Specifics/Projectiles/ProjectileCollisionDetector.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

int ProjectileCollisionDetector::BufferSizeFor(float maxSpeed, float multiplier) {
  // The negated test also sends NaN to 1 and keeps zero and negative speeds away from the
  // logarithm.
  if (!(maxSpeed > 0.0f)) return 1;
  // With multiplier 1, a speed of 1 gives 18, a speed of 10 gives 7.5, rounded to 8, and a speed
  // of 100 gives -3, raised to 1.
  const double size = multiplier * (18.0 - 10.5 * std::log10(static_cast<double>(maxSpeed)));
  return std::max(1, static_cast<int>(std::nearbyint(size)));  // the default rounding: halves to even
}

glm::vec3 ProjectileCollisionDetector::Direction(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 step = to - from;
  const float length = glm::length(step);
  return length > 1e-5f ? step / length : glm::vec3(0.0f);
}

void ProjectileCollisionDetector::OnEnable() {
  _cancellation.Begin();
  _projectile = GetGameObject().GetComponent<Projectile>();
  if (_projectile == nullptr) return;
  // Listening starts at once, so that no step of the flight goes unexamined, even
  // one that a mover makes before this frame's late update.
  _movePositionAttribute = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MovePositionAttribute>(*_projectile);
  _positionToken = _movePositionAttribute->OnChanged.Subscribe(
      [this](Fundamentals::IAttribute&) { HandlePosition(_movePositionAttribute->Value()); });
  BeginListening(_cancellation.Token()).Forget();
}

void ProjectileCollisionDetector::OnDisable() {
  // `Seed` dereferences `_projectile`, so a waiting `BeginListening` is cancelled before that
  // pointer is cleared.
  _cancellation.End();
  if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
  _movePositionAttribute = nullptr;
  _projectile = nullptr;
  _positionsBuffer.clear();
  _reported.clear();
}

Engine::Task<> ProjectileCollisionDetector::BeginListening(Engine::CancellationToken token) {
  // After the late update the spawning code has placed and dressed the projectile.
  co_await Engine::NextFrame(Engine::FramePhase::PostLateUpdate, token);
  if (_positionsBuffer.empty()) Seed(GetGameObject().GetTransform().Position());
}

void ProjectileCollisionDetector::Seed(glm::vec3 start) {
  const auto speed = _projectile->GetAttribute<Equipments::CharacteristicsTag, MovementSpeedAttribute>();
  // The current speed only decides whether a longer history is kept; its length comes from the
  // maximum speed. With no speed, the window holds one position and a cast spans just the latest
  // step.
  _bufferSize = speed && speed->Value() > 0.0f ? BufferSizeFor(speed->MaxValue(), _approximateSizeMultiplier) : 1;
  _positionsBuffer.reserve(static_cast<std::size_t>(_bufferSize));
  _positionsBuffer.push_back(start);
}

void ProjectileCollisionDetector::HandlePosition(glm::vec3 position) {
  if (_positionsBuffer.empty()) {
    // A step before the late update: it starts at the built start position.
    const auto start = _projectile->GetAttribute<Gameplay::VariablesTag, StartPositionAttribute>();
    // Without a start position the window is seeded with the new position itself, so this first
    // cast has no length.
    Seed(start ? start->Value() : position);
  }
  const glm::vec3 oldest = _positionsBuffer.front();
  if (_multiDetection) {
    const int count = DetectCollisions(oldest, position, _hitCache);
    // The attribute is tested before each report: once a listener disables this detector, the
    // remaining hits are not raised.
    for (int i = 0; i < count && _movePositionAttribute; ++i) Report(_hitCache[static_cast<std::size_t>(i)]);
  } else {
    Engine::CastHit hit;
    if (DetectCollision(oldest, position, hit)) Report(hit);
  }
  // A listener may have released the projectile, which empties the buffer.
  if (!_movePositionAttribute) return;
  // With a size of 3 and A, B, C kept, the step to D casts from A and leaves B, C, D, so the next
  // cast starts at B.
  if (static_cast<int>(_positionsBuffer.size()) >= _bufferSize) _positionsBuffer.erase(_positionsBuffer.begin());
  _positionsBuffer.push_back(position);
}

void ProjectileCollisionDetector::Report(const Engine::CastHit& hit) {
  // Later casts reach back over the same path: a collider counts once per flight.
  if (std::find(_reported.begin(), _reported.end(), hit.collider) != _reported.end()) return;
  // Recorded before the event is raised: a listener may disable this detector, which clears the
  // list, and adding the collider afterwards would carry it into the next flight.
  _reported.push_back(hit.collider);
  _onCollisionDetected.Raise(hit);
}

void ProjectileCollisionDetector::Serialize(Engine::JsonArchive& archive) {
  int triggers = static_cast<int>(_triggerInteraction);
  archive.Field("_triggerInteraction", triggers);
  if (archive.IsReading()) {
    if (triggers < 0 || triggers > 2) archive.Fail("expected \"_triggerInteraction\" 0, 1 or 2, found " + std::to_string(triggers));
    _triggerInteraction = static_cast<Engine::TriggerMode>(triggers);
  }
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_maxDistance", _maxDistance);
  archive.Field("_bulletRadius", _bulletRadius);
  archive.Field("_approximateSizeMultiplier", _approximateSizeMultiplier);
  archive.Field("_multiDetection", _multiDetection);
}

}  // namespace Implementations::Combat
