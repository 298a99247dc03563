#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Combat {

/// Anything that can be aimed at: enemies, the player, supports, decoys. The
/// combat target is the component held by a `CombatTargetAttribute`; the
/// component implements this interface beside `Engine::Component`.
class ICombatTarget {
 public:
  virtual ~ICombatTarget() = default;

  /// The attribute container of the targeted unit or object, or null; every test on
  /// a target (dead, flying, aggro immunity) reads it. Null reads as nothing held.
  virtual Fundamentals::IAttributable* Attributable() const { return nullptr; }
  /// The target's transform, or null when it is gone; its world position is the
  /// target's position in every distance, sorting and sight test of the queries.
  virtual Engine::Transform* Transform() const = 0;
  /// World position of the target's centre point (metres): where shots aim and
  /// sight lines of the AI end.
  virtual glm::vec3 CenterPosition() const = 0;
  /// Body radius in metres: reach tests subtract it from the distance between positions.
  virtual float Radius() const = 0;
  /// Preference among visible targets: a larger value wins.
  virtual int Priority() const { return 0; }
};

}  // namespace Implementations::Combat
