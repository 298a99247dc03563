/*
 * Tracks how far each skill key has been merged by storing only the id of its current level and
 * resolving that id against the config's chains on demand. Initialize and ResetMerges fill the
 * store, and TryMerge pays for a step, records it and then announces it. The level queries go
 * through a linear search of the store, where a missing key means the chain has not been started.
 * Construct comes first, as it supplies the config, event bus, purchases and loadouts the rest
 * works with.
 */
#include "Skills/Basics/UpgradeGameplayManager.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"

namespace Implementations::Skills {

void UpgradeGameplayManager::Construct(std::shared_ptr<GameplayUpgradeConfig> gameplayUpgradeConfig,
                                       Events::EventsManager& eventsManager,
                                       std::vector<std::shared_ptr<IMergePurchases>> purchases,
                                       std::vector<std::shared_ptr<IPlayerLoadout>> loadouts) {
  // The other methods dereference the config without a check, so a null one is refused before it
  // can replace the default.
  if (!gameplayUpgradeConfig) throw std::invalid_argument("UpgradeGameplayManager needs a GameplayUpgradeConfig");
  _gameplayUpgradeConfig = std::move(gameplayUpgradeConfig);
  _eventsManager = &eventsManager;
  _purchases = std::move(purchases);
  _loadouts = std::move(loadouts);
}

void UpgradeGameplayManager::Initialize() {
  for (const auto& [key, id] : _gameplayUpgradeConfig->StartingUpgrades()) Store(key, id);
}

std::string UpgradeGameplayManager::MainWeaponKey() const {
  // Only the first loadout is consulted; a missing or null one, or one without an upgrade key,
  // leads to the default weapon key.
  if (!_loadouts.empty() && _loadouts.front())
    if (auto key = _loadouts.front()->MainWeaponUpgradeKey()) return *key;
  return std::string(kDefaultWeaponSkillKey);
}

void UpgradeGameplayManager::ResetMerges() {
  _upgradesGameplay.clear();
  // The weapon is stored before the starting upgrades so that it heads the held order. A starting
  // upgrade under the same key replaces its level but keeps that place.
  const std::string weapon = MainWeaponKey();
  if (auto first = GetFirstMergeData(weapon))
    Store(weapon, first->Id());
  else
    Engine::Log::Error(
        "The main weapon's skill line \"{}\" has no merge chain in GameplayUpgradeConfig; the run "
        "starts without it (add a chain under that key)",
        weapon);
  for (const auto& [key, id] : _gameplayUpgradeConfig->StartingUpgrades()) Store(key, id);
}

bool UpgradeGameplayManager::TryMerge(const std::string& key) {
  const auto next = GetNextMergeData(key);
  if (!next) return false;
  if (!_purchases.empty() && _purchases.front()) {
    IMergePurchases& purchases = *_purchases.front();
    // All or nothing: a merge whose payment fails leaves the key where it was.
    if (!purchases.CanPurchase(*next) || !purchases.TryPurchase(*next)) return false;
  }
  // The store changes before either announcement, so a listener that queries the manager sees the
  // new level.
  Store(key, next->Id());
  OnMerged.Raise(key);
  if (_eventsManager != nullptr) {
    const auto reached = GetCurrentMergeData(key, true);
    _eventsManager->Fire(Events::MergeCardEvent(reached ? reached->Level() : 0));
  }
  return true;
}

// The returned pointer refers into the vector, so it must not be kept across a Store of a new key
// or a reset.
const std::string* UpgradeGameplayManager::Find(std::string_view key) const {
  for (const auto& [storedKey, id] : _upgradesGameplay)
    if (storedKey == key) return &id;
  return nullptr;
}

void UpgradeGameplayManager::Store(const std::string& key, const std::string& id) {
  for (auto& [storedKey, storedId] : _upgradesGameplay)
    if (storedKey == key) {
      // Overwriting in place keeps the key's position, so merging a held skill does not reorder
      // the store.
      storedId = id;
      return;
    }
  _upgradesGameplay.emplace_back(key, id);
}

int UpgradeGameplayManager::GetMergeLevel(std::string_view key) const {
  const std::string* id = Find(key);
  if (id == nullptr) return 0;
  if (const auto* chain = _gameplayUpgradeConfig->GetMergeDatas(key))
    for (const auto& level : *chain)
      if (level->Id() == *id) return level->Level();
  // Reached when the key has no chain or its chain lacks the stored id; returning 0 instead would
  // make a held key look unheld.
  throw std::runtime_error("Could not find [" + std::string(key) + "] merge level!");
}

std::shared_ptr<UpgradeGameplayData> UpgradeGameplayManager::GetCurrentMergeData(std::string_view key,
                                                                                 bool activeOnStart) const {
  if (const std::string* id = Find(key)) return _gameplayUpgradeConfig->GetUpgradeData(key, *id);
  return activeOnStart ? GetFirstMergeData(key) : nullptr;
}

std::shared_ptr<UpgradeGameplayData> UpgradeGameplayManager::GetNextMergeData(std::string_view key) const {
  if (const std::string* id = Find(key)) return _gameplayUpgradeConfig->GetNextUpgradeData(key, *id);
  // A key not yet stored is at level 0, so its next level is the first of its chain.
  return GetFirstMergeData(key);
}

std::shared_ptr<UpgradeGameplayData> UpgradeGameplayManager::GetFirstMergeData(std::string_view key) const {
  const auto* chain = _gameplayUpgradeConfig->GetMergeDatas(key);
  return chain == nullptr || chain->empty() ? nullptr : chain->front();
}

std::shared_ptr<UpgradeGameplayData> UpgradeGameplayManager::GetLastMergeData(std::string_view key) const {
  const auto* chain = _gameplayUpgradeConfig->GetMergeDatas(key);
  return chain == nullptr || chain->empty() ? nullptr : chain->back();
}

std::optional<int> UpgradeGameplayManager::GetMaxMergeLevel(std::string_view key) const {
  const auto last = GetLastMergeData(key);
  return last ? std::optional<int>(last->Level()) : std::nullopt;
}

bool UpgradeGameplayManager::CheckMaxMergeLevel(std::string_view key) const {
  // An unconfigured key has no next level either; requiring a stored key keeps it from counting as
  // fully merged.
  return Find(key) != nullptr && !GetNextMergeData(key);
}

bool UpgradeGameplayManager::CheckPreUltimateMergeLevel(std::string_view key) const {
  if (Find(key) == nullptr) return false;
  const auto next = GetNextMergeData(key);
  // In a chain of levels 1 to 5, a key stored at 4 has next level 5, equal to the maximum, and
  // passes; at 5 there is no next level and the result is false. A one-level chain never passes.
  return next && next->Level() == GetMaxMergeLevel(key);
}

std::vector<std::shared_ptr<UpgradeGameplayData>> UpgradeGameplayManager::GetCurrentUpgradeDatas() const {
  std::vector<std::shared_ptr<UpgradeGameplayData>> datas;
  for (const auto& [key, id] : _upgradesGameplay) datas.push_back(_gameplayUpgradeConfig->GetUpgradeData(key, id));
  return datas;
}

// Walks the store in the same order as GetSavedMergesValues, so equal indexes in the two lists
// belong together as long as the store does not change between the calls.
std::vector<std::string> UpgradeGameplayManager::GetSavedMergesKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, id] : _upgradesGameplay) keys.push_back(key);
  return keys;
}

std::vector<std::string> UpgradeGameplayManager::GetSavedMergesValues() const {
  std::vector<std::string> ids;
  for (const auto& [key, id] : _upgradesGameplay) ids.push_back(id);
  return ids;
}

}  // namespace Implementations::Skills
