#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class SplinePathComponent;
}

namespace Implementations::Units {

/// The one search that turns a path into positions for units.
class PathController {
 public:
  PathController() = delete;

  /// The point of `path` whose x is closest to `x`, walking from the start in steps of
  /// 0.025 of the path and stopping at the first step that is not closer; so on a path whose
  /// x is not monotonic it is the first local best. The zero vector when the start's
  /// distance is not finite.
  static glm::vec3 GetClosestPathPosition(const Engine::SplinePathComponent& path, float x);
};

}  // namespace Implementations::Units
