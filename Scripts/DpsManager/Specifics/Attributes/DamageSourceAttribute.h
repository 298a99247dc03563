#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::DpsManager {

/// The id of the source of a hit (a weapon, a skill), under `DynamicsTag` of attack data and
/// projectiles; the damage statistics group hits by it. A copy takes over the id.
class DamageSourceAttribute
    : public Implementations::Fundamentals::AbstractAttributeVariable<DamageSourceAttribute, std::string> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DpsManager.DamageSourceAttribute, Game";
};

}  // namespace Implementations::DpsManager
