#pragma once

#include <optional>
#include <string>

namespace Implementations::Skills {

/// What the skills need of the player's equipment and inventory.
class IPlayerLoadout {
 public:
  virtual ~IPlayerLoadout() = default;
  /// The upgrade key of the item in the main-weapon slot; none when the slot is empty.
  virtual std::optional<std::string> MainWeaponUpgradeKey() const = 0;
  /// True when the player owns the item of the support whose skill definition is `skillId`.
  virtual bool OwnsSupport(const std::string& skillId) const = 0;
};

}  // namespace Implementations::Skills
