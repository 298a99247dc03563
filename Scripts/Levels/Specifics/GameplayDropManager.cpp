/*
 * Decides what the current level's enemies drop and remembers it between runs. The level's table,
 * less the rewards already received, supplies a random reward from the first group with something
 * left; once it is used up, a scroll reward computed from the level number takes its place.
 * Choosing changes nothing: the received map is extended and saved only after the drop service has
 * accepted the reward. Table and received groups are matched by position, so empty groups keep
 * their place in memory and in the saved JSON. Construct has to run before Initialize.
 */
#include "Levels/Specifics/GameplayDropManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/Detail/SavedNumbers.h"
#include "Levels/Specifics/IDropServices.h"
#include "Levels/Specifics/ProgressLevelManager.h"

namespace Implementations::Levels {
namespace {

constexpr const char* kRewardTypeName = "Implementations.Rewards.ItemReward, Game";
constexpr const char* kGroupTypeName =
    "System.Collections.Generic.List`1[[Implementations.Rewards.ItemReward, Game]], System.Private.CoreLib";
constexpr const char* kGroupsTypeName =
    "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[Implementations.Rewards.ItemReward, "
    "Game]], System.Private.CoreLib]], System.Private.CoreLib";
constexpr const char* kMapTypeName =
    "System.Collections.Generic.Dictionary`2[[System.Int32],[System.Collections.Generic.List`1[[System.Collections."
    "Generic.List`1[[Implementations.Rewards.ItemReward, Game]], System.Private.CoreLib]], System.Private.CoreLib]], "
    "System.Private.CoreLib";

Engine::Json WriteList(const char* typeName, Engine::Json values) {
  Engine::Json list = Engine::Json::object();
  list[Engine::kTypeMember] = typeName;
  list[Engine::kValuesMember] = std::move(values);
  return list;
}

// A level whose first group is untouched and whose second gave one reward is written with two
// groups, the first empty. Leaving the empty one out would move the second to index 0 on loading.
Engine::Json WriteRecord(const std::map<int, std::vector<GameplayDropManager::Group>>& levels) {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kMapTypeName;
  for (const auto& [level, groups] : levels) {
    Engine::Json groupsJson = Engine::Json::array();
    for (const auto& group : groups) {
      Engine::Json rewards = Engine::Json::array();
      for (const auto& reward : group) {
        Engine::Json rewardJson = Engine::Json::object();
        rewardJson[Engine::kTypeMember] = kRewardTypeName;
        rewardJson["_itemId"] = reward.ItemId();
        rewardJson["_amount"] = reward.Amount();
        rewards.push_back(std::move(rewardJson));
      }
      groupsJson.push_back(WriteList(kGroupTypeName, std::move(rewards)));
    }
    root[std::to_string(level)] = WriteList(kGroupsTypeName, std::move(groupsJson));
  }
  return root;
}

// The elements of a list written as {"$type", "$values"}; the "$type" texts are not
// trusted to pick a class, the shape decides.
const Engine::Json& ListValues(const Engine::Json& list, const std::string& key, const std::string& path,
                               const char* what) {
  if (list.is_object()) {
    auto values = list.find(Engine::kValuesMember);
    if (values != list.end() && values->is_array()) return *values;
  }
  throw Engine::JsonError(key, path, std::string("expected a list of ") + what + " with \"$values\"");
}

// The saved drops; throws `JsonError` naming the record and the path of the first
// element that is not sound: a member that is not a level number, a list that is
// not {"$type", "$values"}, a reward without a non-empty "_itemId" or with an
// "_amount" that is not a whole number from 0 up.
std::map<int, std::vector<GameplayDropManager::Group>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of received drops by level number");
  std::map<int, std::vector<GameplayDropManager::Group>> levels;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // The type text sits beside the level numbers, and as a key it would be refused as not being
    // one.
    if (it.key() == Engine::kTypeMember) continue;
    const std::string path = "$." + it.key();
    const int level = Detail::ReadLevelKey(it.key(), key, path);
    const Engine::Json& groups = ListValues(*it, key, path, "received groups");
    std::vector<GameplayDropManager::Group>& received = levels[level];
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::string groupPath = path + ".$values[" + std::to_string(g) + "]";
      const Engine::Json& rewards = ListValues(groups[g], key, groupPath, "rewards");
      GameplayDropManager::Group& group = received.emplace_back();
      for (std::size_t r = 0; r < rewards.size(); ++r) {
        const std::string rewardPath = groupPath + ".$values[" + std::to_string(r) + "]";
        const Engine::Json& reward = rewards[r];
        auto id = reward.is_object() ? reward.find("_itemId") : reward.end();
        auto amount = reward.is_object() ? reward.find("_amount") : reward.end();
        // The order matters: asking a non-string for its text would throw the JSON library's own
        // error, which Initialize does not catch, instead of a JsonError.
        if (!reward.is_object() || id == reward.end() || !id->is_string() || id->get<std::string>().empty() ||
            amount == reward.end())
          throw Engine::JsonError(key, rewardPath, "expected a reward with a non-empty \"_itemId\" and an \"_amount\"");
        group.emplace_back(id->get<std::string>(), Detail::ReadSavedCount(*amount, key, rewardPath + "._amount"));
      }
    }
  }
  return levels;
}

}  // namespace

// Keeps plain pointers to the three managers, so they have to outlive this object. A null loop
// config becomes a default one, so GetLoopItems can use it without a check.
void GameplayDropManager::Construct(LevelsManager& levelsManager, Database::DatabaseManager& databaseManager,
                                    ProgressLevelManager& progressLevelManager,
                                    std::shared_ptr<GameplayLoopDropConfig> loopDropConfig) {
  _levelsManager = &levelsManager;
  _databaseManager = &databaseManager;
  _progressLevelManager = &progressLevelManager;
  _loopDropConfig = loopDropConfig ? std::move(loopDropConfig) : std::make_shared<GameplayLoopDropConfig>();
}

void GameplayDropManager::Initialize() {
  // Clearing first means that each early return and a failed read leave the map empty.
  _receivedItemsGroups.clear();
  if (!_databaseManager->Contain(kSaveKey)) return;
  const std::optional<std::string> text = _databaseManager->TryReceive(kSaveKey);
  if (!text) return;  // unreadable: left as it is, and this run counts nothing as received
  try {
    _receivedItemsGroups = ReadRecord(*text, kSaveKey);
  } catch (const Engine::JsonError& error) {
    _databaseManager->KeepAside(kSaveKey, error.what());
  }
}

int GameplayDropManager::GetDropsAmountAtCurrentLevel() {
  return GetDropsAmountAtLevel(_levelsManager->CurrentLevel());
}

// The missing config is handled before progress is asked for, because GetProgressData creates and
// saves a record when the level has none. With WinsToUnlock 2, one win still gives 0 and the
// second opens the configured amount.
int GameplayDropManager::GetDropsAmountAtLevel(int level) {
  const std::shared_ptr<LevelData> data = _levelsManager->GetLeveData(level);
  const GameplayDropConfig* config = data ? data->DropConfig().get() : nullptr;
  if (config == nullptr) return 0;
  if (_progressLevelManager->GetProgressData(level).WinsAmount < config->WinsToUnlock()) return 0;
  return config->DropsAmountPerLevel();
}

// Works like GetAvailableDropGroups but keeps the loop flag and group index that recording needs.
// With a table of {A, B} and {C} and A received, B is picked with index 0; then {} and {C} are
// left, and C comes with index 1.
std::optional<GameplayDropManager::Pick> GameplayDropManager::PickItemReward() {
  const int level = _levelsManager->CurrentLevel();
  const std::shared_ptr<LevelData> data = _levelsManager->GetLeveData(level);
  static const std::vector<Group> kNone;
  // Uses find so that a level without drops gains no empty entry in the map that is later saved.
  auto received = _receivedItemsGroups.find(level);
  std::vector<Group> available = RemainingGroups(data ? data->DropConfig().get() : nullptr,
                                                 received == _receivedItemsGroups.end() ? kNone : received->second);
  const bool isLoop = IsExhausted(available);
  if (isLoop) available = GetLoopItems();
  for (std::size_t i = 0; i < available.size(); ++i) {
    if (available[i].empty()) continue;
    const Group& group = available[i];
    const int choice = Engine::Random::Range(0, static_cast<int>(group.size()));
    return Pick{group[static_cast<std::size_t>(choice)], static_cast<int>(i), isLoop};
  }
  return std::nullopt;
}

Engine::Task<std::optional<Rewards::ItemReward>> GameplayDropManager::DropItemReward() {
  // Read before the grant is awaited, so the reward is recorded under the level it was picked for
  // even if the current level changes meanwhile.
  const int level = _levelsManager->CurrentLevel();
  const std::optional<Pick> pick = PickItemReward();
  if (!pick) {
    Engine::Log::Error("Could not get drop reward: level {} has no drop left", level);
    co_return std::nullopt;
  }
  const bool granted = _dropServices != nullptr && co_await _dropServices->TryReceive(pick->reward);
  if (!granted) {
    // The table keeps the reward, so a later death drops it again.
    Engine::Log::Error("Can`t receive drop reward: {} on level {} was refused; it stays in the drop table",
                       pick->reward.ToString(), level);
    co_return std::nullopt;
  }
  // Loop drops match nothing of the table, so recording them would only grow the record.
  if (!pick->isLoop) SaveReceivedItem(level, pick->groupIndex, pick->reward);
  co_return pick->reward;
}

std::vector<GameplayDropManager::Group> GameplayDropManager::GetAvailableDropGroups(
    const GameplayDropConfig* config, const std::vector<Group>& received) const {
  std::vector<Group> copies = RemainingGroups(config, received);
  return IsExhausted(copies) ? GetLoopItems() : copies;
}

bool GameplayDropManager::IsExhausted(const std::vector<Group>& groups) {
  // Also true for no groups at all, which is how a level without a table goes straight to the loop
  // drop.
  return std::all_of(groups.begin(), groups.end(), [](const Group& group) { return group.empty(); });
}

std::vector<GameplayDropManager::Group> GameplayDropManager::RemainingGroups(const GameplayDropConfig* config,
                                                                             const std::vector<Group>& received) {
  std::vector<Group> copies;
  // Works on a copy, so the config's table stays whole; received groups beyond the table's last
  // are ignored.
  if (config != nullptr) copies = config->ItemsGroupsIds();
  for (std::size_t i = 0; i < copies.size() && i < received.size(); ++i)
    for (const auto& reward : received[i]) {
      auto found = std::find(copies[i].begin(), copies[i].end(), reward);
      // Removes one match per received reward: from {A, A, B} with one A received, {A, B} is left,
      // so a reward listed twice drops twice.
      if (found != copies[i].end()) copies[i].erase(found);
    }
  return copies;
}

// With 5, 3, 3 and 7 owned in list order, the second id wins, since an equal count does not
// replace an earlier one. Without drop services each count is 0 and the first id is taken. On
// level 4 the default config gives 10 + 4 * 2 = 18 scrolls.
std::vector<GameplayDropManager::Group> GameplayDropManager::GetLoopItems() const {
  const char* least = kScrollsIds[0];
  int leastAmount = 0;
  bool first = true;
  for (const char* id : kScrollsIds) {
    const int owned = _dropServices != nullptr ? _dropServices->GetItemAmountByDataId(id) : 0;
    // The flag lets the first count in whatever it is; against the starting 0, no amount from 0 up
    // would be smaller and the first id would win each time.
    if (first || owned < leastAmount) {
      least = id;
      leastAmount = owned;
      first = false;
    }
  }
  const int amount =
      _loopDropConfig->BaseScrollsAmount() + _levelsManager->CurrentLevel() * _loopDropConfig->ScrollsStep();
  return {Group{Rewards::ItemReward(least, amount)}};
}

// The index has to be the one in the full table, as Pick carries it, or RemainingGroups would
// subtract the reward from another group.
void GameplayDropManager::SaveReceivedItem(int level, int groupIndex, const Rewards::ItemReward& reward) {
  std::vector<Group>& received = _receivedItemsGroups[level];
  // Received lists match the table's groups by position.
  const std::size_t index = static_cast<std::size_t>(std::max(groupIndex, 0));
  // Groups skipped so far are filled in as empty: index 2 on a level with nothing received gives
  // three groups, the first two empty.
  if (received.size() <= index) received.resize(index + 1);
  received[index].push_back(reward);
  _databaseManager->ProvideByQueue(kSaveKey, WriteRecord(_receivedItemsGroups).dump());
}

}  // namespace Implementations::Levels
