#pragma once

// Tiny navigation worlds for tests and benchmarks. Header-only so that
// benchmarks can use it too.

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "Engine/Navigation/NavMesh.h"
#include "Support/PhysicsBuilders.h"

namespace TestSupport {

/// A square floor of ±`floorHalf` metres at height 0, as area `area`.
inline void AddFloorSource(Engine::NavMeshSource& source, float floorHalf, int area = 0,
                           glm::vec3 offset = glm::vec3(0.0f)) {
  source.Add(*QuadMesh(floorHalf), glm::translate(glm::mat4(1.0f), offset), area);
}

/// A closed box standing on the floor: an obstacle agents walk around.
inline void AddObstacleSource(Engine::NavMeshSource& source, glm::vec3 center, glm::vec3 halfExtents) {
  source.Add(*BoxMesh(center, halfExtents), glm::mat4(1.0f));
}

/// A 20 x 20 m floor with a wall across its middle: x from -3 to 3, z from -0.5 to 0.5, 2 m high.
inline std::unique_ptr<Engine::NavMesh> FloorWithWall(const Engine::NavMeshBuildSettings& settings = {}) {
  Engine::NavMeshSource source;
  AddFloorSource(source, 10.0f);
  AddObstacleSource(source, {0, 1, 0}, {3, 1, 0.5f});
  return Engine::NavMesh::Build(source, settings);
}

}  // namespace TestSupport
