#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Units {
class Unit;
class UnitData;
}  // namespace Implementations::Units

namespace Implementations::Skills {

/// What the skills need of the supports' bought upgrades: their statuses on a support just spawned.
class ISupportsUpgrades {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.ISupportsUpgrades, Game";
  using RegisteredBases = Engine::BasesOf<ISupportsUpgrades>;

  virtual ~ISupportsUpgrades() = default;
  virtual void ApplyMetaUpgradeStatus(Units::Unit& unit, const Units::UnitData& unitData) = 0;
};

}  // namespace Implementations::Skills
