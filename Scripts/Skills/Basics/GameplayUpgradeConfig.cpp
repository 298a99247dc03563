/*
 * Looks up merge chains by skill key and checks them when they are read. Both level lookups go
 * through GetMergeDatas and then search the chain by level id. Serialize handles both tables in
 * either direction, but validates only on reading, chains first and starting upgrades after.
 */
#include "Skills/Basics/GameplayUpgradeConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Skills {

// The pointer refers into the table itself, so a later SetChain that appends a key can invalidate
// it.
const GameplayUpgradeConfig::Chain* GameplayUpgradeConfig::GetMergeDatas(std::string_view key) const {
  for (const auto& [chainKey, chain] : _upgradesGameplayData)
    if (chainKey == key) return &chain;
  return nullptr;
}

std::shared_ptr<UpgradeGameplayData> GameplayUpgradeConfig::GetUpgradeData(std::string_view key,
                                                                           std::string_view id) const {
  const Chain* chain = GetMergeDatas(key);
  if (chain == nullptr || chain->empty()) return nullptr;
  // In a chain a1, a2, a3 the id "a2" gives the second level, while an unknown id falls back to
  // a1.
  for (const auto& level : *chain)
    if (level->Id() == id) return level;
  return chain->front();
}

std::shared_ptr<UpgradeGameplayData> GameplayUpgradeConfig::GetNextUpgradeData(std::string_view key,
                                                                               std::string_view id) const {
  const Chain* chain = GetMergeDatas(key);
  if (chain == nullptr) return nullptr;
  // There is no fallback to the first level here: in a chain a1, a2, a3 the id "a1" gives a2,
  // while "a3" and an unknown id both give null.
  for (std::size_t i = 0; i < chain->size(); ++i)
    if ((*chain)[i]->Id() == id) return i + 1 < chain->size() ? (*chain)[i + 1] : nullptr;
  return nullptr;
}

// Replaces the chain of a known key in place, which keeps the table's order and adds no second
// entry that lookups would never reach.
void GameplayUpgradeConfig::SetChain(std::string key, Chain chain) {
  for (auto& [chainKey, existing] : _upgradesGameplayData)
    if (chainKey == key) {
      existing = std::move(chain);
      return;
    }
  _upgradesGameplayData.emplace_back(std::move(key), std::move(chain));
}

void GameplayUpgradeConfig::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_startingUpgradesGameplay", _startingUpgradesGameplay);
  archive.PairsField("_upgradesGameplayData", _upgradesGameplayData);
  if (!archive.IsReading()) return;
  // The store and the draw walk these chains by level number; a broken chain would
  // merge to a wrong level or never reach its last one.
  for (const auto& [key, chain] : _upgradesGameplayData) {
    const std::string where = "\"_upgradesGameplayData\" key \"" + key + "\"";
    if (chain.empty()) archive.Fail("expected at least one merge level at " + where + ", found none");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const std::string at = where + " level " + std::to_string(i);
      // The null check precedes the first use of the level, which the id and number checks below
      // dereference.
      if (!chain[i]) archive.Fail("expected a merge level at " + at + ", found null");
      const std::string id = chain[i]->Id();
      if (id.empty()) archive.Fail("expected an IdAttribute under StaticsTag at " + at);
      if (!ids.insert(id).second)
        archive.Fail("expected unique level ids at " + where + ", found \"" + id + "\" twice");
      // Level numbers count from 1 and the index from 0, so index 2 must hold level 3.
      if (chain[i]->Level() != static_cast<int>(i) + 1)
        archive.Fail("expected LevelAttribute " + std::to_string(i + 1) + " at " + at + ", found " +
                     std::to_string(chain[i]->Level()));
    }
  }
  // Runs after the chain checks because it dereferences the levels of the chain. A key without a
  // chain leaves `found` false and is reported the same way as an unknown id.
  for (const auto& [key, id] : _startingUpgradesGameplay) {
    const Chain* chain = GetMergeDatas(key);
    bool found = false;
    if (chain != nullptr)
      for (const auto& level : *chain) found = found || level->Id() == id;
    if (!found)
      archive.Fail("expected \"_startingUpgradesGameplay\" key \"" + key + "\" to name a level of its chain, found \"" +
                   id + "\"");
  }
}

}  // namespace Implementations::Skills
