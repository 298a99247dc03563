#pragma once

#include <optional>
#include <string>

#include "Skills/Basics/IPlayerLoadout.h"

namespace Implementations::Bootstrap {

/// The player's loadout until items and equipment exist: every support counts as owned, so
/// the level-up draw offers the supports of the draw table, and no main-weapon item is
/// equipped, so the skills keep their default weapon line.
class AllSupportsLoadout : public Skills::IPlayerLoadout {
 public:
  std::optional<std::string> MainWeaponUpgradeKey() const override { return std::nullopt; }
  bool OwnsSupport(const std::string&) const override { return true; }
};

}  // namespace Implementations::Bootstrap
