#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Skills/Basics/UpgradeGameplayData.h"

namespace Implementations::Skills {

/// The skills' merge chains by skill key, and the levels every run starts with.
///
/// Content: "_startingUpgradesGameplay" (skill key to level id) and
/// "_upgradesGameplayData" (skill key to its levels, first to last), both in the
/// Key/Value pair form, in authored order. A read refuses an empty or null level, a
/// level without an id, an id repeated within its chain, level numbers that do not run
/// 1, 2, 3, ... along the chain, and a starting upgrade whose key or id has no chain level.
class GameplayUpgradeConfig : public Engine::Registered<GameplayUpgradeConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.GameplayUpgradeConfig, Game";

  using Chain = std::vector<std::shared_ptr<UpgradeGameplayData>>;

  /// Copies of the two tables.
  std::vector<std::pair<std::string, std::string>> StartingUpgradesGameplay() const {
    return _startingUpgradesGameplay;
  }
  std::vector<std::pair<std::string, Chain>> UpgradesGameplayData() const { return _upgradesGameplayData; }
  /// The starting upgrades, read in place.
  const std::vector<std::pair<std::string, std::string>>& StartingUpgrades() const { return _startingUpgradesGameplay; }

  /// The key's chain, or null when the key has none.
  const Chain* GetMergeDatas(std::string_view key) const;
  /// Null when the key is absent; else the level with that id, or the chain's first
  /// level (null for an empty chain) when no level has it.
  std::shared_ptr<UpgradeGameplayData> GetUpgradeData(std::string_view key, std::string_view id) const;
  /// The level after the first one with that id; null when the key is absent, no level
  /// has the id or that level is the last.
  std::shared_ptr<UpgradeGameplayData> GetNextUpgradeData(std::string_view key, std::string_view id) const;
  bool ContainsKey(std::string_view key) const { return GetMergeDatas(key) != nullptr; }

  // Authoring and tests.
  void SetChain(std::string key, Chain chain);
  void AddStartingUpgrade(std::string key, std::string id) {
    _startingUpgradesGameplay.emplace_back(std::move(key), std::move(id));
  }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::pair<std::string, std::string>> _startingUpgradesGameplay;
  std::vector<std::pair<std::string, Chain>> _upgradesGameplayData;
};

}  // namespace Implementations::Skills
