/*
 * Reads and writes a mesh description, storing the shape as a readable name instead of its enum
 * number. One table serves both directions, so a new shape needs an entry there and a larger array
 * size.
 */
#include "Engine/Rendering/Mesh.h"

#include <array>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<PrimitiveShape, const char*>, 6> kShapeNames{{
    {PrimitiveShape::None, "None"},
    {PrimitiveShape::Box, "Box"},
    {PrimitiveShape::Sphere, "Sphere"},
    {PrimitiveShape::Capsule, "Capsule"},
    {PrimitiveShape::Cylinder, "Cylinder"},
    {PrimitiveShape::Plane, "Plane"},
}};

}  // namespace

void Mesh::Serialize(JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_vertexCount", _vertexCount);
  std::string shape;
  // Looks up the current shape's name before the field call, which writes it out or replaces it
  // with the name read.
  for (const auto& [item, name] : kShapeNames)
    if (item == _primitive) shape = name;
  archive.Field("_primitive", shape);
  archive.Field("_size", _size);
  if (!archive.IsReading()) return;
  // Without the member the shape stays as it was.
  if (archive.Has("_primitive")) {
    std::string allowed;
    bool known = false;
    for (const auto& [item, name] : kShapeNames) {
      if (shape == name) {
        _primitive = item;
        known = true;
      }
      allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    }
    if (!known) FailAtMember(archive, "_primitive", "expected one of " + allowed + ", found \"" + shape + "\"");
  }
  // Phrased as a negation so that a NaN size fails too; zero is allowed.
  if (!(_size.x >= 0.0f && _size.y >= 0.0f && _size.z >= 0.0f))
    FailAtMember(archive, "_size", "expected sizes of 0 metres or more");
}

}  // namespace Engine
