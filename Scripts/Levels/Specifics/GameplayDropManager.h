#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Engine/Tasks/Task.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Specifics/GameplayLoopDropConfig.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Database {
class DatabaseManager;
}

namespace Implementations::Levels {

class IDropServices;
class LevelsManager;
class ProgressLevelManager;

/// The items a level's enemies drop. Every reward of a level's table drops once
/// over all runs, group after group; then the level drops scrolls (the loop drop).
/// What has dropped is saved per level under "GameplayDrop"; a reward is recorded
/// only once it has been granted, and loop drops are not recorded.
class GameplayDropManager : public Engine::IInitializable {
 public:
  using Group = std::vector<Rewards::ItemReward>;
  static constexpr const char* kSaveKey = "GameplayDrop";
  /// The scroll ids of the loop drop, in order of preference on equal amounts.
  static constexpr const char* kScrollsIds[] = {"Armor Scroll", "Weapon Scroll", "Bag Scroll", "Hat Scroll"};

  /// A drop chosen but not yet granted.
  struct Pick {
    Rewards::ItemReward reward;
    int groupIndex = 0;
    bool isLoop = false;
  };

  void Construct(LevelsManager& levelsManager, Database::DatabaseManager& databaseManager,
                 ProgressLevelManager& progressLevelManager, std::shared_ptr<GameplayLoopDropConfig> loopDropConfig);
  /// The economy that grants drops and counts owned scrolls; without one every grant is refused.
  void SetDropServices(IDropServices* services) { _dropServices = services; }

  /// Loads the saved drops. A record that is not sound (see the source) is kept
  /// aside with an error naming what and where, and no drop is counted as received.
  void Initialize() override;

  /// 0 until the current level has been won `WinsToUnlock` times, then its drops per run.
  int GetDropsAmountAtCurrentLevel();
  int GetDropsAmountAtLevel(int level);

  /// Chooses the current level's next drop without recording it; nothing when none is left.
  std::optional<Pick> PickItemReward();
  /// Picks the next drop, grants it and, once granted, records and saves it. A refused
  /// grant is logged and leaves the table as it was. Completes with the granted reward.
  Engine::Task<std::optional<Rewards::ItemReward>> DropItemReward();

  /// The level's table minus what has been received, or the loop drop when nothing is left.
  std::vector<Group> GetAvailableDropGroups(const GameplayDropConfig* config, const std::vector<Group>& received) const;
  /// One group holding one reward of the least-owned scroll.
  std::vector<Group> GetLoopItems() const;
  /// Records a received table item under its group and saves every level's record.
  void SaveReceivedItem(int level, int groupIndex, const Rewards::ItemReward& reward);

  const std::map<int, std::vector<Group>>& ReceivedItemsGroups() const { return _receivedItemsGroups; }

 private:
  /// The table's groups minus one equal reward per received one, group by group.
  static std::vector<Group> RemainingGroups(const GameplayDropConfig* config, const std::vector<Group>& received);
  static bool IsExhausted(const std::vector<Group>& groups);

  LevelsManager* _levelsManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  ProgressLevelManager* _progressLevelManager = nullptr;
  IDropServices* _dropServices = nullptr;
  std::shared_ptr<GameplayLoopDropConfig> _loopDropConfig;
  std::map<int, std::vector<Group>> _receivedItemsGroups;  // level -> received rewards per table group
};

}  // namespace Implementations::Levels
