/*
 * Turns transforms by way of two private helpers, one limited by an angle and one by a blend
 * factor. The public methods choose the direction and the up vector, then hand over to one of
 * them. Target variants first flatten the direction onto the ground plane, so they never pitch the
 * object. The hierarchy path is separate and only reads the tree.
 */
#include "Extensions/Specifics/TransformExtensions.h"

#include <glm/geometric.hpp>

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Extensions/Basics/Detail/Turning.h"

namespace Implementations::Extensions {

namespace {

using namespace Detail;

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

bool HasDirection(glm::vec3 direction) { return glm::dot(direction, direction) >= kMinSqrDirection; }

// A target straight above or below gives zero, which HasDirection then rejects, so the turn is
// skipped.
glm::vec3 GroundDirection(const Engine::Transform& transform, glm::vec3 target) {
  glm::vec3 d = target - transform.Position();
  d.y = 0.0f;
  return NormalizedOrZero(d);
}

// The limit is per call and no time step is applied. With a limit of 30, a target 90 degrees away
// takes three calls; with 20 degrees left, the turn lands exactly on it.
void TurnBounded(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float maxDegrees) {
  // LookRotation normalises the direction, so a zero vector must not reach it.
  if (!HasDirection(direction)) return;
  transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(direction, up), maxDegrees));
}

// The factor is a share of the remaining turn, so steps shrink near the goal: from 90 degrees
// away, 0.1 turns about 8 degrees. A factor of 1 or more snaps to it.
void TurnSmooth(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float factor) {
  if (!HasDirection(direction)) return;
  transform.SetRotation(Nlerp(transform.Rotation(), LookRotation(direction, up), factor));
}

}  // namespace

void TransformExtensions::LookAtTarget(Engine::Transform& transform, glm::vec3 target, float rotationSpeed) {
  TurnBounded(transform, GroundDirection(transform, target), kWorldUp, rotationSpeed);
}

void TransformExtensions::LookAtTargetSmooth(Engine::Transform& transform, glm::vec3 target, float rotationSpeed) {
  TurnSmooth(transform, GroundDirection(transform, target), kWorldUp, rotationSpeed);
}

void TransformExtensions::LookInDirection(Engine::Transform& transform, glm::vec3 direction, float rotationSpeed) {
  TurnBounded(transform, direction, kWorldUp, rotationSpeed);
}

void TransformExtensions::LookInDirection(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up,
                                          float rotationSpeed) {
  TurnBounded(transform, direction, up, rotationSpeed);
}

void TransformExtensions::LookInDirectionSmooth(Engine::Transform& transform, glm::vec3 direction,
                                                float rotationSpeed) {
  TurnSmooth(transform, direction, kWorldUp, rotationSpeed);
}

void TransformExtensions::LookInDirectionSmooth(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up,
                                                float rotationSpeed) {
  TurnSmooth(transform, direction, up, rotationSpeed);
}

std::string TransformExtensions::GetHierarchyPath(const Engine::Transform& transform) {
  std::vector<const Engine::Transform*> chain;
  for (const Engine::Transform* node = &transform; node != nullptr; node = node->Parent()) chain.push_back(node);
  std::string path;
  // The chain was gathered from the node upwards, so it is read backwards to start at the root; a
  // root alone gets no slash.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '/';
    path += (*it)->GetGameObject().Name();
  }
  return path;
}

}  // namespace Implementations::Extensions
