#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "Engine/Scene/Transform.h"

namespace Implementations::Extensions {

/// Turning a transform towards a target or a direction, and naming its place in the tree.
/// Every turning operation writes the world rotation; a target on the transform's vertical
/// line, or a direction shorter than 1e-5 m, leaves the rotation as it is. Left-handed: the
/// identity rotation faces +Z with +Y up.
class TransformExtensions {
 public:
  /// Turns towards `target` on the ground plane by at most `rotationSpeed` degrees.
  static void LookAtTarget(Engine::Transform& transform, glm::vec3 target, float rotationSpeed);
  /// Turns towards `target` on the ground plane by normalised interpolation with factor
  /// `rotationSpeed` (clamped to [0, 1]); called every frame.
  static void LookAtTargetSmooth(Engine::Transform& transform, glm::vec3 target, float rotationSpeed);

  /// Turns to face `direction` (world up +Y, or `up`) by at most `rotationSpeed` degrees.
  static void LookInDirection(Engine::Transform& transform, glm::vec3 direction, float rotationSpeed);
  static void LookInDirection(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up, float rotationSpeed);
  /// Turns to face `direction` by normalised interpolation with factor `rotationSpeed`.
  static void LookInDirectionSmooth(Engine::Transform& transform, glm::vec3 direction, float rotationSpeed);
  static void LookInDirectionSmooth(Engine::Transform& transform, glm::vec3 direction, glm::vec3 up,
                                    float rotationSpeed);

  /// The names from the root down to the node, joined by "/" ("Player/Hand/Gun").
  static std::string GetHierarchyPath(const Engine::Transform& transform);
};

}  // namespace Implementations::Extensions
