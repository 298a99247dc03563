/*
 * Keeps a capsule's two sizes above 0 and rebuilds the world shape through the base class when a
 * setter really changes one of them.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <cassert>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
  assert(radius > 0.0f && "a capsule collider needs a radius above 0");
  if (_radius == radius) return;
  _radius = radius;
  RebuildShape();
}

void CapsuleCollider::SetHeight(float height) {
  assert(height > 0.0f && "a capsule collider needs a height above 0");
  if (_height == height) return;
  _height = height;
  RebuildShape();
}

ShapeDef CapsuleCollider::Shape() const { return ShapeDef::Capsule(_radius, _height); }

void CapsuleCollider::Serialize(JsonArchive& archive) {
  Collider::Serialize(archive);
  archive.Field("_radius", _radius);
  archive.Field("_height", _height);
  // Written as a negated test so that a NaN size fails too, since NaN > 0 is false.
  if (archive.IsReading() && !(_radius > 0.0f && _height > 0.0f)) archive.Fail("\"_radius\" and \"_height\" above 0");
}

}  // namespace Engine
