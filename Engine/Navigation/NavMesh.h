#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "Engine/Navigation/NavMeshBuildSettings.h"

namespace Engine {

struct TriangleMesh;

/// A set of area types, one bit per type (bit n is area n, 0–15).
using AreaMask = std::uint32_t;
/// Every area type.
inline constexpr AreaMask kAllAreas = 0xFFFFu;

/// World-space triangles to build a navigation mesh from, each with its area
/// type. Upward faces wind clockwise seen from above (see `TriangleMesh`).
struct NavMeshSource {
  std::vector<glm::vec3> vertices{};     ///< metres, world
  std::vector<std::uint32_t> indices{};  ///< three per triangle
  std::vector<std::uint8_t> areas{};     ///< one area type (0–15) per triangle

  /// Appends a mesh placed by `toWorld`, every triangle of area type `area`.
  void Add(const TriangleMesh& mesh, const glm::mat4& toWorld, int area = 0);
};

/// The nearest point found by `NavMesh::SamplePosition`.
struct NavMeshHit {
  glm::vec3 position{0.0f};  ///< metres, on the mesh surface
  float distance = 0.0f;     ///< metres from the sampled point
  int area = 0;              ///< area type of the surface there
};

/// A navigation mesh over Recast/Detour: the walkable surface of a level, built
/// once from its geometry, with nearest-point sampling. Agents walk it through a
/// `Crowd`, which must not outlive it.
class NavMesh {
 public:
  /// Builds the mesh; logs an error and returns null when the input is empty or
  /// invalid or nothing in it is walkable.
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The nearest point of the surface, among the areas in `areas`, within
  /// `maxDistance` metres of `point` (straight-line distance); false and `hit`
  /// untouched when there is none.
  bool SamplePosition(glm::vec3 point, float maxDistance, AreaMask areas, NavMeshHit& hit) const;

  const NavMeshBuildSettings& Settings() const;
  /// Number of polygons of the built surface.
  int PolygonCount() const;

 private:
  friend class Crowd;
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
