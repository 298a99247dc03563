#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

/// Indexed triangles in a local frame: the shape of static level geometry for
/// physics and the walkable input of navigation. A triangle's front face is the
/// one its vertices wind clockwise around when seen from in front (the
/// left-handed convention); navigation relies on it to find the upward faces.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;     ///< metres
  std::vector<std::uint32_t> indices;  ///< three per triangle, into `vertices`

  /// Number of whole triangles.
  std::size_t TriangleCount() const { return indices.size() / 3; }

  /// The twelve triangles of a closed box of `halfExtents` metres around the origin, facing outwards.
  static TriangleMesh Box(glm::vec3 halfExtents);
};

}  // namespace Engine
