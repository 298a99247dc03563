#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Implementations::Combat {

/// Anything that can be aimed at, as the AI's reach, facing and sight tests read
/// it. A combat target is the component held by a `CombatTargetAttribute`; the
/// component implements this interface beside `Engine::Component`.
class ICombatTarget {
 public:
  virtual ~ICombatTarget() = default;

  /// The target's transform, or null when it is gone; its world position is the
  /// target's position in every distance test.
  virtual Engine::Transform* Transform() const = 0;
  /// World position of the target's centre point (metres): where shots aim and
  /// sight lines end.
  virtual glm::vec3 CenterPosition() const = 0;
  /// Body radius in metres: reach tests subtract it from the distance between positions.
  virtual float Radius() const = 0;
};

}  // namespace Implementations::Combat
