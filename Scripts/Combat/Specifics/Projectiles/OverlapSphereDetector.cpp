/*
 * Runs an overlap sphere on demand and keeps the hits in one member array. DetectCollision returns
 * that array by reference, so a later call overwrites results a caller still holds.
 */
#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

const OverlapSphereDetector::Results& OverlapSphereDetector::DetectCollision(float radius) {
  // Cleared before the physics check, so a call without physics returns empty slots and not the
  // hits of the call before.
  _colliders.fill(Engine::ColliderHandle{});
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return _colliders;
  const Engine::Transform* transform = _transform.IsValid() ? _transform.Get() : &GetGameObject().GetTransform();
  physics->SyncTransforms();
  physics->World().OverlapSphere(transform->Position(), radius, _detectionMask, _triggerInteraction, _colliders);
  return _colliders;
}

void OverlapSphereDetector::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_transform", _transform);
  int triggers = static_cast<int>(_triggerInteraction);
  archive.Field("_triggerInteraction", triggers);
  // Only a read checks the number and converts it back to the enum; on a write the local int has
  // just come from the member.
  if (archive.IsReading()) {
    if (triggers < 0 || triggers > 2) archive.Fail("expected \"_triggerInteraction\" 0, 1 or 2, found " + std::to_string(triggers));
    _triggerInteraction = static_cast<Engine::TriggerMode>(triggers);
  }
  archive.Field("_detectionMask", _detectionMask);
}

}  // namespace Implementations::Combat
