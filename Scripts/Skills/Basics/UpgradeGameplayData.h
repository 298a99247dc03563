#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Fundamentals/Basics/AttributableAssetData.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Units {
class UnitTypeAttribute;
}

namespace Implementations::Skills {

/// One merge level of one skill's chain. Its attributes sit under `StaticsTag`:
/// `IdAttribute` (unique within the chain), `LevelAttribute` (1 for the first level,
/// rising by one), the skill's category (`UnitTypeAttribute` or a kind of it) on the
/// first level, `SkillIdAttribute`, and the statuses the level applies. Two levels are
/// equal when their ids are.
class UpgradeGameplayData : public Engine::Registered<UpgradeGameplayData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.UpgradeGameplayData, Game";

  UpgradeGameplayData() = default;

  /// The `IdAttribute` text; empty when the level has none.
  std::string Id() const;
  /// The `LevelAttribute` number; 0 when the level has none.
  int Level() const;
  /// The category attribute, or null when the level carries none.
  std::shared_ptr<Units::UnitTypeAttribute> UnitType() const;
  /// The `SkillIdAttribute` text; empty when the level has none.
  std::string SkillId() const;

  bool operator==(const UpgradeGameplayData& other) const { return Id() == other.Id(); }
  /// The hash of the class name "UpgradeGameplayData".
  std::size_t GetHashCode() const;
};

}  // namespace Implementations::Skills
