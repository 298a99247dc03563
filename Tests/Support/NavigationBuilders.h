#pragma once

// Tiny navigation worlds for tests and benchmarks. Header-only so that
// benchmarks can use it too.

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "Engine/Core/Random.h"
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

/// The benchmarks' level: a floor of ±`floorHalf` metres with 12 boxes of 3 x 3 m scattered
/// by `random` over x -20..20, z -15..15.
inline void AddObstacleField(Engine::NavMeshSource& source, Engine::RandomGenerator& random, float floorHalf) {
  AddFloorSource(source, floorHalf);
  for (int i = 0; i < 12; ++i)
    AddObstacleSource(source, {random.Range(-20.0f, 20.0f), 1, random.Range(-15.0f, 15.0f)}, {1.5f, 1, 1.5f});
}

/// A 20 x 20 m floor with a wall across its middle: x from -3 to 3, z from -0.5 to 0.5, 2 m high.
inline std::unique_ptr<Engine::NavMesh> FloorWithWall(const Engine::NavMeshBuildSettings& settings = {}) {
  Engine::NavMeshSource source;
  AddFloorSource(source, 10.0f);
  AddObstacleSource(source, {0, 1, 0}, {3, 1, 0.5f});
  return Engine::NavMesh::Build(source, settings);
}

}  // namespace TestSupport
