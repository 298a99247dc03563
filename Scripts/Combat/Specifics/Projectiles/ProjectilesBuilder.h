#pragma once

#include <glm/vec3.hpp>

namespace Implementations::Fundamentals {
class IAttributable;
}  // namespace Implementations::Fundamentals

namespace Implementations::Combat {

class Projectile;

/// Dresses a placed projectile from what fired it: whom it flies at and for whom, the
/// chances and counts it carries, its damage-source name, the stats it inherits, its
/// start, end and direction, and the statuses it imposes. Stateless; every step writes
/// onto the projectile and returns it so that steps chain.
class ProjectilesBuilder {
 public:
  ProjectilesBuilder() = delete;

  /// From a `Device` with an owner: the owner's combat target, the owner's own target as
  /// attacker, the device's double-damage chance (0 without one), the device, and its
  /// ricochet and penetration counts (removed from the projectile when the device has
  /// none). Any other origin leaves those as they are. Every origin names the damage source.
  static Projectile& SetupCombatValues(Projectile& projectile, const Fundamentals::IAttributable* origin);
  /// The damage-source name: the wielding unit's id, else the origin's id, else its unit
  /// id, else its text form (a scene object's name, or "Attributable").
  static void SetDamageSourceAttribute(Projectile& projectile, const Fundamentals::IAttributable* origin);
  /// Every attribute the projectile already carries takes the values of the origin's
  /// attribute of the same class in the same group; nothing is added or removed.
  static Projectile& SetupCharacteristicsValues(Projectile& projectile, const Fundamentals::IAttributable* origin);
  /// Start (the projectile's position now), end and unnormalised direction, plus the
  /// origin's speed and range when it has them. Without `canShootDown` an end below the
  /// start is raised to the start's height.
  static Projectile& SetupMovementValues(Projectile& projectile, const Fundamentals::IAttributable* origin,
                                         glm::vec3 targetPosition, bool canShootDown);
  /// Start, end and direction only.
  static Projectile& SetupMovementValues(Projectile& projectile, glm::vec3 targetPosition);
  /// The origin's imposed statuses, and with its owner's target tapped its selected ones,
  /// into the projectile's own imposed list (no duplicates), then the origin's other
  /// status attributes.
  static Projectile& SetupStatusesValues(Projectile& projectile, const Fundamentals::IAttributable* origin);
  /// A child projectile takes over its parent's attributes in every group but the effects.
  static Projectile& SetupCharacteristics(Projectile& projectile, const Fundamentals::IAttributable& parent);
};

}  // namespace Implementations::Combat
