/*
 * Keeps the token counts in memory and mirrors them to one database record. Construct must run
 * first, then Initialize, which loads the record or starts from the configured defaults.
 * RegisterToken and UnregisterToken change a count, queue the whole record for saving and then
 * raise their event, so listeners see the new count.
 */
#include "Tokens/Basics/TokensManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"

namespace Implementations::Tokens {
namespace {

std::vector<std::pair<std::string, int>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of token counts by token id");
  std::vector<std::pair<std::string, int>> registry;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string path = "$[" + Engine::Json(it.key()).dump() + "]";
    // The value is read as long long so that the range is checked before narrowing to int:
    // 3000000000 is a whole number but is rejected, and so is 2.0, which is stored as a float.
    if (!it->is_number_integer() || it->get<long long>() < std::numeric_limits<int>::min() ||
        it->get<long long>() > std::numeric_limits<int>::max())
      throw Engine::JsonError(key, path, "expected a whole count");
    registry.emplace_back(it.key(), it->get<int>());
  }
  return registry;
}

}  // namespace

void TokensManager::Construct(std::shared_ptr<TokensConfig> tokensConfig, Database::DatabaseManager& databaseManager) {
  // A null config becomes an empty one, so later calls need no null check; with no token declared,
  // registering and unregistering then do nothing.
  _tokensConfig = tokensConfig ? std::move(tokensConfig) : std::make_shared<TokensConfig>();
  _databaseManager = &databaseManager;
}

void TokensManager::Initialize() {
  _tokensRegistry.clear();
  const std::string& key = _tokensConfig->TokensDatabaseKey();
  // The defaults apply only when there is no record at all. A record that cannot be received or
  // parsed leaves the registry empty.
  if (!_databaseManager->Contain(key)) {
    _tokensRegistry = _tokensConfig->DefaultTokensRegister();
    _databaseManager->ProvideByQueue(key, SerializeRecord());
    return;
  }
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) return;
  try {
    // The registry is assigned only after the whole record has parsed, so one bad entry never
    // leaves it half filled.
    _tokensRegistry = ReadRecord(*text, key);
  } catch (const Engine::JsonError& error) {
    _databaseManager->KeepAside(key, error.what());
  }
}

std::vector<std::pair<std::string, int>>::iterator TokensManager::Find(const std::string& id) {
  return std::find_if(_tokensRegistry.begin(), _tokensRegistry.end(), [&](const auto& entry) { return entry.first == id; });
}

void TokensManager::RegisterToken(const std::string& id, int amount) {
  if (!_tokensConfig->ContainToken(id)) return;
  auto entry = Find(id);
  if (entry == _tokensRegistry.end()) _tokensRegistry.emplace_back(id, amount);
  else entry->second += amount;
  _databaseManager->ProvideByQueue(_tokensConfig->TokensDatabaseKey(), SerializeRecord());
  OnTokenRegistered.Raise(id, amount);
}

void TokensManager::UnregisterToken(const std::string& id, int amount) {
  if (!_tokensConfig->ContainToken(id)) return;
  auto entry = Find(id);
  if (entry == _tokensRegistry.end()) return;
  entry->second -= amount;
  // A count that reaches 0 or less is dropped: taking 3 from 5 keeps 2, taking 7 removes the
  // entry. The event still carries the requested 7.
  if (entry->second <= 0) _tokensRegistry.erase(entry);
  _databaseManager->ProvideByQueue(_tokensConfig->TokensDatabaseKey(), SerializeRecord());
  OnTokenUnregistered.Raise(id, amount);
}

int TokensManager::GetTokenAmount(const std::string& id) const {
  // The config is not consulted, so a saved token that is no longer declared still reports its
  // count.
  for (const auto& [tokenId, count] : _tokensRegistry)
    if (tokenId == id) return count;
  return 0;
}

std::string TokensManager::SerializeRecord() const {
  // Starting from an explicit object makes an empty registry save as "{}" rather than "null",
  // which ReadRecord would reject.
  Engine::Json root = Engine::Json::object();
  for (const auto& [id, count] : _tokensRegistry) root[id] = count;
  return root.dump();
}

}  // namespace Implementations::Tokens
