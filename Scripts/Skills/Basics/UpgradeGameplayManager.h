#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/IMergePurchases.h"
#include "Skills/Basics/IPlayerLoadout.h"
#include "Skills/Basics/UpgradeGameplayData.h"

namespace Implementations::Events {
class EventsManager;
}

namespace Implementations::Skills {

/// The skill key of the player's default weapon line.
inline constexpr std::string_view kDefaultWeaponSkillKey = "Weapon Pistol";

/// The run's merge level per skill key: key to the id of its current level, in the order
/// the keys were first stored (the order of the held skills). Never saved; reset at the
/// start of every run. A key absent from the store is at merge level 0.
class UpgradeGameplayManager : public Engine::IInitializable {
 public:
  /// The purchases and the loadout are optional (none registered: merges are free and
  /// no main weapon is equipped).
  void Construct(std::shared_ptr<GameplayUpgradeConfig> gameplayUpgradeConfig, Events::EventsManager& eventsManager,
                 std::vector<std::shared_ptr<IMergePurchases>> purchases,
                 std::vector<std::shared_ptr<IPlayerLoadout>> loadouts);
  /// Stores every starting upgrade.
  void Initialize() override;

  /// Empties the store, then stores the main weapon's line at its first level and the
  /// starting upgrades. A main-weapon key without a chain is skipped with an error log.
  void ResetMerges();
  /// Merges the key one level on: false (nothing changed, nothing raised) when it has no
  /// next level or a price cannot be paid; else records the level, raises `OnMerged` and
  /// fires `MergeCardEvent` with the level reached.
  bool TryMerge(const std::string& key);

  /// 0 for a key not in the store, else the stored level's number. Throws
  /// `std::runtime_error` when the stored id is not in the key's chain.
  int GetMergeLevel(std::string_view key) const;
  /// The stored level; for a key not in the store its first level when `activeOnStart`, else null.
  std::shared_ptr<UpgradeGameplayData> GetCurrentMergeData(std::string_view key, bool activeOnStart) const;
  /// The level a merge would reach; null at the last level or for an unconfigured key.
  std::shared_ptr<UpgradeGameplayData> GetNextMergeData(std::string_view key) const;
  std::shared_ptr<UpgradeGameplayData> GetFirstMergeData(std::string_view key) const;
  std::shared_ptr<UpgradeGameplayData> GetLastMergeData(std::string_view key) const;
  /// The last level's number; none for an unconfigured key.
  std::optional<int> GetMaxMergeLevel(std::string_view key) const;
  /// True when the key is stored and has no next level.
  bool CheckMaxMergeLevel(std::string_view key) const;
  /// True when the key is stored and one merge remains to its last level.
  bool CheckPreUltimateMergeLevel(std::string_view key) const;
  /// The current level of every stored key, in store order.
  std::vector<std::shared_ptr<UpgradeGameplayData>> GetCurrentUpgradeDatas() const;
  std::vector<std::string> GetSavedMergesKeys() const;
  std::vector<std::string> GetSavedMergesValues() const;
  /// True when the key is stored.
  bool IsHeld(std::string_view key) const { return Find(key) != nullptr; }

  /// The skill key of the main weapon's line: the equipped weapon's upgrade key, else "Weapon Pistol".
  std::string MainWeaponKey() const;

  const GameplayUpgradeConfig& Config() const { return *_gameplayUpgradeConfig; }

  /// Raised with the key just merged, after the store has changed.
  Engine::Event<const std::string&> OnMerged;

 private:
  const std::string* Find(std::string_view key) const;
  void Store(const std::string& key, const std::string& id);

  std::vector<std::pair<std::string, std::string>> _upgradesGameplay;
  std::shared_ptr<GameplayUpgradeConfig> _gameplayUpgradeConfig = std::make_shared<GameplayUpgradeConfig>();
  Events::EventsManager* _eventsManager = nullptr;  // the run's bus, set by Construct
  std::vector<std::shared_ptr<IMergePurchases>> _purchases;
  std::vector<std::shared_ptr<IPlayerLoadout>> _loadouts;
};

}  // namespace Implementations::Skills
