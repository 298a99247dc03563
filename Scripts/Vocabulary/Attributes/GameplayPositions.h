#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "Fundamentals/Specifics/Attributes/Vector3Attribute.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// World positions and directions. The vectors raise both events on every set and compare by
/// their own class; the optional positions may be absent and take marker-base identity.

/// Under `VariablesTag`: a walking unit's destination, or a projectile's current position
/// (world).
class MovePositionAttribute : public Fundamentals::Cloneable<MovePositionAttribute, Fundamentals::Vector3Attribute,
                                                             Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MovePositionAttribute, Game";
};

/// Under `VariablesTag` of the player's unit: the wanted horizontal movement from the stick
/// (world), of length at most 1; written every frame by the input axis controller and
/// copied into `MoveDirectionAttribute` by the input axis relay.
class InputAxisAttribute : public Fundamentals::Cloneable<InputAxisAttribute, Fundamentals::Vector3Attribute,
                                                          Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.InputAxisAttribute, Game";
};

/// Under `VariablesTag`: a unit's wanted walking direction, a projectile's flight direction
/// (end minus start, not normalised) or the direction of a hit.
class MoveDirectionAttribute : public Fundamentals::Cloneable<MoveDirectionAttribute, Fundamentals::Vector3Attribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MoveDirectionAttribute, Game";
};

/// Under `VariablesTag` of a projectile: its launch position (world).
class StartPositionAttribute : public Fundamentals::Cloneable<StartPositionAttribute, Fundamentals::Vector3Attribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.StartPositionAttribute, Game";
};

/// Under `VariablesTag` of a projectile: its aimed end point (world).
class EndPositionAttribute : public Fundamentals::Cloneable<EndPositionAttribute, Fundamentals::Vector3Attribute,
                                                            Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.EndPositionAttribute, Game";
};

/// Under `VariablesTag` of a device's owner: the aim point used when it has no combat target
/// (world).
class TargetPositionAttribute : public Fundamentals::Cloneable<TargetPositionAttribute, Fundamentals::Vector3Attribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.TargetPositionAttribute, Game";
};

/// Under `VariablesTag` of an attack record: where the hit landed (world).
class HitPositionAttribute : public Fundamentals::Cloneable<HitPositionAttribute, Fundamentals::Vector3Attribute,
                                                            Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.HitPositionAttribute, Game";
};

/// Under `VariablesTag` of an enemy: its current move target (world); absent: none.
class MoveTargetPositionAttribute : public GameplayVariable<MoveTargetPositionAttribute, std::optional<glm::vec3>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MoveTargetPositionAttribute, Game";
};

/// Under `VariablesTag` of a dashing enemy: the end point of its next dash (world).
class DashTargetPositionAttribute : public GameplayVariable<DashTargetPositionAttribute, std::optional<glm::vec3>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashTargetPositionAttribute, Game";
};

/// Under `VariablesTag` of a dashing enemy: the position of its dash zone (world).
class DashZonePositionAttribute : public GameplayVariable<DashZonePositionAttribute, std::optional<glm::vec3>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashZonePositionAttribute, Game";
};

}  // namespace Implementations::Combat
