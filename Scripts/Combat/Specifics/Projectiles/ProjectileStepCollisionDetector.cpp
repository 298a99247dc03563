/*
 * Turns each change of the projectile's move position into one sweep over the ground just covered,
 * and raises an event for the colliders found. Enabling stores the starting position and
 * subscribes to the attribute; from then on the position handler drives everything, calling the
 * subclass's `Cast` for the actual shape. Disabling unsubscribes and forgets the reported
 * colliders, so the next flight can hit them again.
 */
#include "Combat/Specifics/Projectiles/ProjectileStepCollisionDetector.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void ProjectileStepCollisionDetector::OnEnable() {
  _projectile = GetGameObject().GetComponent<Projectile>();
  if (_projectile == nullptr) return;
  // Listening from the enable: no step of the flight goes unexamined.
  _previousPosition = GetGameObject().GetTransform().Position();
  _movePositionAttribute = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, MovePositionAttribute>(*_projectile);
  // The callback captures `this`, so the token has to be kept and given back in `OnDisable`.
  _positionToken = _movePositionAttribute->OnChanged.Subscribe(
      [this](Fundamentals::IAttribute&) { HandlePosition(_movePositionAttribute->Value()); });
  Enabled(*_projectile);
}

void ProjectileStepCollisionDetector::OnDisable() {
  if (_movePositionAttribute) _movePositionAttribute->OnChanged.Unsubscribe(_positionToken);
  _movePositionAttribute = nullptr;
  _projectile = nullptr;
  _reported.clear();
  Disabled();
}

void ProjectileStepCollisionDetector::HandlePosition(glm::vec3 position) {
  // Wipes the last step's results, so that an entry the cast leaves unwritten has no collider and
  // ends the loop below.
  std::fill(_raycastHits.begin(), _raycastHits.end(), Engine::CastHit{});
  const glm::vec3 step = position - _previousPosition;
  const float stepLength = glm::length(step);
  // A standstill gives a zero direction instead of a division by zero; start and end then coincide
  // and the length check returns before any cast.
  const glm::vec3 d = stepLength > 1e-5f ? step / stepLength : glm::vec3(0.0f);
  // Both ends are widened by a radius: a step from x = 0 to x = 2 with radius 0.5 is swept from
  // -0.5 to 2.5, a length of 3.
  const glm::vec3 start = _previousPosition - d * _bulletRadius;
  const glm::vec3 end = position + d * _bulletRadius;
  _previousPosition = position;
  const float length = glm::length(end - start);
  if (length <= 0.0f) return;
  const int count = Cast(start, (end - start) / length, std::min(length, _maxDistance), _raycastHits);
  // A listener may disable this component while handling a hit; that clears the attribute, and the
  // remaining hits are then dropped.
  for (int i = 0; i < count && _movePositionAttribute; ++i) {
    const Engine::CastHit& hit = _raycastHits[static_cast<std::size_t>(i)];
    if (!hit.collider) break;
    if (std::find(_reported.begin(), _reported.end(), hit.collider) != _reported.end()) continue;
    _reported.push_back(hit.collider);
    _onCollisionDetected.Raise(hit);
  }
}

void ProjectileStepCollisionDetector::Serialize(Engine::JsonArchive& archive) {
  // The enum travels as an int. A read is range-checked because the cast back would accept numbers
  // outside the three modes.
  int triggers = static_cast<int>(_triggerInteraction);
  archive.Field("_triggerInteraction", triggers);
  if (archive.IsReading()) {
    if (triggers < 0 || triggers > 2)
      archive.Fail("expected \"_triggerInteraction\" 0, 1 or 2, found " + std::to_string(triggers));
    _triggerInteraction = static_cast<Engine::TriggerMode>(triggers);
  }
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_maxDistance", _maxDistance);
  archive.Field("_bulletRadius", _bulletRadius);
}

}  // namespace Implementations::Combat
