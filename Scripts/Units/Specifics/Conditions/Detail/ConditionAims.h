#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>

namespace Implementations::Combat {
class CombatTargetAttribute;
class MoveTargetPositionAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI::Detail {

/// Where a unit condition aims: a point and the radius of the body around it (0 for a
/// bare position).
struct AimPoint {
  glm::vec3 position{0.0f};
  float radius = 0.0f;
};

/// The unit's combat target while it is one and its transform exists: the transform's
/// position and the target's `Radius`.
struct CombatTargetAim {
  using Attribute = Combat::CombatTargetAttribute;
  /// The unit's `VariablesTag` attribute; throws `std::invalid_argument` naming
  /// `condition` and the attribute when the unit has none.
  static std::shared_ptr<Attribute> Require(const Fundamentals::IAttributable& unit, std::string_view condition);
  static std::optional<AimPoint> Point(const Attribute& attribute);
};

/// The unit's move target position while it has one, with no radius.
struct MoveTargetAim {
  using Attribute = Combat::MoveTargetPositionAttribute;
  /// The unit's `VariablesTag` attribute; throws `std::invalid_argument` naming
  /// `condition` and the attribute when the unit has none.
  static std::shared_ptr<Attribute> Require(const Fundamentals::IAttributable& unit, std::string_view condition);
  static std::optional<AimPoint> Point(const Attribute& attribute);
};

}  // namespace Implementations::AI::Detail
