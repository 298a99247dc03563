#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// The engine's built-in shapes, each centred on its object's origin.
enum class PrimitiveShape {
  None,      ///< no geometry of its own (drawn as a unit box, with a warning)
  Box,       ///< size: the full extents along x, y and z
  Sphere,    ///< size: the diameters along x, y and z
  Capsule,   ///< size.x: the diameter, size.y: the whole height (at least the diameter); along y
  Cylinder,  ///< size.x and size.z: the diameters, size.y: the height; along y
  Plane,     ///< size.x by size.z, facing up (+y)
};

/// A mesh asset as the game refers to it: a name, its vertex count and the
/// shape it is drawn as (an engine primitive with its size in metres).
/// Content: "_name", "_vertexCount", "_primitive" ("Box", "Sphere", "Capsule",
/// "Cylinder", "Plane"), "_size": [x, y, z].
class Mesh : public Engine::Registered<Mesh, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Mesh, Engine";

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int VertexCount() const { return _vertexCount; }
  void SetVertexCount(int count) { _vertexCount = count; }

  PrimitiveShape Primitive() const { return _primitive; }
  void SetPrimitive(PrimitiveShape shape) { _primitive = shape; }
  /// The shape's size in metres (what each axis means depends on the shape).
  glm::vec3 Size() const { return _size; }
  void SetSize(glm::vec3 metres) { _size = metres; }

  /// Reads or writes the mesh; a read of an unknown shape or a negative size throws `JsonError` naming the member.
  void Serialize(JsonArchive& archive) override;

 private:
  std::string _name;
  int _vertexCount = 0;
  PrimitiveShape _primitive = PrimitiveShape::None;
  glm::vec3 _size{1.0f};
};

}  // namespace Engine
