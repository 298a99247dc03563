#pragma once

// Tiny physics worlds for tests and benchmarks: a floor, spheres, boxes and
// capsules in one call each. Header-only so that benchmarks can use it too.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "Engine/Physics/PhysicsWorld.h"

namespace TestSupport {

/// A static box whose top face is at height `topY`, spanning ±`halfSize` in x and z.
inline Engine::ColliderHandle AddFloor(Engine::PhysicsWorld& world, float topY = 0.0f, float halfSize = 50.0f,
                                       int layer = 0) {
  return world.CreateCollider({.shape = Engine::ShapeDef::Box({halfSize, 0.5f, halfSize}),
                               .position = {0.0f, topY - 0.5f, 0.0f},
                               .layer = layer});
}

inline Engine::ColliderHandle AddSphere(Engine::PhysicsWorld& world, glm::vec3 position, float radius = 0.5f,
                                        int layer = 0, bool isTrigger = false) {
  return world.CreateCollider(
      {.shape = Engine::ShapeDef::Sphere(radius), .position = position, .layer = layer, .isTrigger = isTrigger});
}

inline Engine::ColliderHandle AddBox(Engine::PhysicsWorld& world, glm::vec3 position, glm::vec3 halfExtents,
                                     glm::quat rotation = glm::quat(1, 0, 0, 0), int layer = 0,
                                     bool isTrigger = false) {
  return world.CreateCollider({.shape = Engine::ShapeDef::Box(halfExtents),
                               .position = position,
                               .rotation = rotation,
                               .layer = layer,
                               .isTrigger = isTrigger});
}

/// A box collider made a rigid body.
inline Engine::RigidBodyHandle AddBodyBox(Engine::PhysicsWorld& world, glm::vec3 position, glm::vec3 halfExtents,
                                          bool isKinematic = false, float massKilograms = 1.0f, int layer = 0) {
  const Engine::ColliderHandle collider = AddBox(world, position, halfExtents, glm::quat(1, 0, 0, 0), layer);
  return world.CreateRigidBody({.collider = collider, .massKilograms = massKilograms, .isKinematic = isKinematic});
}

/// Two triangles making a square of ±`halfSize` in x and z at height `y`, facing up.
inline std::shared_ptr<Engine::TriangleMesh> QuadMesh(float halfSize, float y = 0.0f) {
  auto mesh = std::make_shared<Engine::TriangleMesh>();
  const float h = halfSize;
  mesh->vertices = {{-h, y, -h}, {-h, y, h}, {h, y, h}, {h, y, -h}};
  // Clockwise seen from above.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

/// The twelve triangles of a closed box, facing outwards.
inline std::shared_ptr<Engine::TriangleMesh> BoxMesh(glm::vec3 center, glm::vec3 halfExtents) {
  auto mesh = std::make_shared<Engine::TriangleMesh>(Engine::TriangleMesh::Box(halfExtents));
  for (glm::vec3& v : mesh->vertices) v += center;
  return mesh;
}

}  // namespace TestSupport
