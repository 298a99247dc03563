/*
 * Supplies the collider's sphere from one radius and rebuilds the shape when a setter call changes
 * that radius.
 */
#include "Engine/Physics/SphereCollider.h"

#include <cassert>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
  assert(radius > 0.0f && "a sphere collider needs a radius above 0");
  if (_radius == radius) return;
  _radius = radius;
  RebuildShape();
}

ShapeDef SphereCollider::Shape() const { return ShapeDef::Sphere(_radius); }

void SphereCollider::Serialize(JsonArchive& archive) {
  Collider::Serialize(archive);
  archive.Field("_radius", _radius);
  // Negating the comparison also rejects NaN, which a test for `_radius <= 0` would let through.
  if (archive.IsReading() && !(_radius > 0.0f)) archive.Fail("\"_radius\" above 0");
}

}  // namespace Engine
