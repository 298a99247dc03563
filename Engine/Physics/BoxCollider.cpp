/*
 * Keeps a box's full extents and gives the physics shape half of them, rebuilding it when SetSize
 * brings a new size.
 */
#include "Engine/Physics/BoxCollider.h"

#include <cassert>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void BoxCollider::SetSize(glm::vec3 size) {
  assert(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f && "a box collider needs sizes above 0");
  if (_size == size) return;
  _size = size;
  RebuildShape();
}

ShapeDef BoxCollider::Shape() const { return ShapeDef::Box(_size * 0.5f); }

void BoxCollider::Serialize(JsonArchive& archive) {
  Collider::Serialize(archive);
  archive.Field("_size", _size);
  // The negated test also refuses NaN on any axis.
  if (archive.IsReading() && !(_size.x > 0.0f && _size.y > 0.0f && _size.z > 0.0f))
    archive.Fail("\"_size\" above 0 on every axis");
}

}  // namespace Engine
