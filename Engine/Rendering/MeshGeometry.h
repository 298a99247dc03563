#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// One corner of a triangle: position and unit normal in the mesh's space, texture coordinates.
struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

/// Triangles as a vertex list and indices, three per triangle, wound clockwise
/// seen from outside (the front face in this left-handed space).
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  /// The geometry of an engine primitive of `size` metres (see `PrimitiveShape`);
  /// `PrimitiveShape::None` gives a box.
  static MeshGeometry Primitive(PrimitiveShape shape, glm::vec3 size);
};

}  // namespace Engine
