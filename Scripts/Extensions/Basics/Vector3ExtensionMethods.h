#pragma once

#include <glm/vec3.hpp>

namespace Implementations::Extensions {

/// Small vector helpers.
class Vector3ExtensionMethods {
 public:
  /// Set one component of the caller's vector in place.
  static void WithX(glm::vec3& vector, float x) { vector.x = x; }
  static void WithY(glm::vec3& vector, float y) { vector.y = y; }
  static void WithZ(glm::vec3& vector, float z) { vector.z = z; }

  /// A copy with one component set to 0. `ExcludeY` flattens onto the ground plane.
  static glm::vec3 ExcludeX(glm::vec3 vector) { return {0.0f, vector.y, vector.z}; }
  static glm::vec3 ExcludeY(glm::vec3 vector) { return {vector.x, 0.0f, vector.z}; }
  static glm::vec3 ExcludeZ(glm::vec3 vector) { return {vector.x, vector.y, 0.0f}; }

  /// A point in normalised screen coordinates as an offset from the screen centre, z = 0.
  static glm::vec3 ViewportCenter(glm::vec3 vector) { return {vector.x - 0.5f, vector.y - 0.5f, 0.0f}; }
};

}  // namespace Implementations::Extensions
