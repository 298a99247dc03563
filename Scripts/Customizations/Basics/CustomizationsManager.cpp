/*
 * Keeps the chosen option id for each customisable place and looks it up against the configured
 * places and options. Construct must run before Initialize, because Initialize uses the
 * configuration and the store that Construct sets. A change made through SetCustomizationOption
 * updates the list in memory, then reaches the listeners, then goes to the store's queue as one
 * complete record.
 */
#include "Customizations/Basics/CustomizationsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"

namespace Implementations::Customizations {
namespace {

// Written into the record as its type member. ReadRecord skips that member without comparing its
// value.
constexpr const char* kRecordTypeName =
    "System.Collections.Generic.Dictionary`2[[System.String],[System.String]], System.Private.CoreLib";

// Turns the saved text into pairs of place id and option id. The ids are not compared with the
// configuration, so a choice for a place that is no longer configured is still loaded and is saved
// again with the rest.
std::vector<std::pair<std::string, std::string>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of option ids by customisation id");
  std::vector<std::pair<std::string, std::string>> choices;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() == Engine::kTypeMember) continue;
    if (!it->is_string())
      throw Engine::JsonError(key, "$[" + Engine::Json(it.key()).dump() + "]", "expected the chosen option id, a text");
    choices.emplace_back(it.key(), it->get<std::string>());
  }
  return choices;
}

}  // namespace

void CustomizationsManager::Construct(std::shared_ptr<CustomizationsConfig> customizationsConfig,
                                      Database::DatabaseManager& databaseManager) {
  // A null configuration becomes an empty one, so the other methods can dereference it without a
  // test.
  _customizationsConfig = customizationsConfig ? std::move(customizationsConfig) : std::make_shared<CustomizationsConfig>();
  _databaseManager = &databaseManager;
  _customizationsData.clear();
  for (const auto& data : _customizationsConfig->CustomizationsData()) {
    if (!data || data->Id().empty()) continue;
    // The lookup searches the places entered so far: with two places named "wall", the first is
    // entered and the second throws.
    if (GetCustomizationData(data->Id()))
      throw std::invalid_argument("CustomizationsConfig holds the customisation '" + data->Id() + "' twice");
    _customizationsData.emplace_back(data->Id(), data);
  }
}

void CustomizationsManager::Initialize() {
  _customizationsOptions.clear();
  const std::string& key = _customizationsConfig->CustomizationDatabaseKey();
  if (_databaseManager->Contain(key)) {
    const std::optional<std::string> text = _databaseManager->TryReceive(key);
    if (!text) return;  // unreadable: left as it is, no choices this run
    try {
      // The assignment happens only once the whole record has been read, so one bad entry leaves
      // the list empty instead of half filled.
      _customizationsOptions = ReadRecord(*text, key);
    } catch (const Engine::JsonError& error) {
      _databaseManager->KeepAside(key, error.what());
    }
    // An existing record ends the method here: the new-game options are not merged into it, even
    // when it could not be read.
    return;
  }
  for (const auto& [id, option] : _customizationsConfig->CustomizationsInitOptions()) _customizationsOptions.emplace_back(id, option);
  Save();
}

std::shared_ptr<CustomizationData> CustomizationsManager::GetCustomizationData(const std::string& customizationDataId) const {
  for (const auto& [id, data] : _customizationsData)
    if (id == customizationDataId) return data;
  return nullptr;
}

std::shared_ptr<CustomizationOptionData> CustomizationsManager::GetCustomizationOptionData(
    const std::string& customizationDataId) const {
  auto chosen = std::find_if(_customizationsOptions.begin(), _customizationsOptions.end(),
                             [&](const auto& entry) { return entry.first == customizationDataId; });
  auto data = GetCustomizationData(customizationDataId);
  // For example, with "wall" -> "blue" chosen and only "red" and "green" configured, both checks
  // here pass, the loop finds no match and the result is null.
  if (chosen == _customizationsOptions.end() || !data) return nullptr;
  for (const auto& option : data->Options())
    if (!option->Id().empty() && option->Id() == chosen->second) return option;
  return nullptr;
}

void CustomizationsManager::SetCustomizationOption(const std::string& customizationDataId,
                                                   const std::string& customizationOptionDataId) {
  auto chosen = std::find_if(_customizationsOptions.begin(), _customizationsOptions.end(),
                             [&](const auto& entry) { return entry.first == customizationDataId; });
  if (chosen != _customizationsOptions.end())
    chosen->second = customizationOptionDataId;
  else
    _customizationsOptions.emplace_back(customizationDataId, customizationOptionDataId);
  // Raised after the list is updated because listeners read the choice back: CustomizationObject's
  // handler calls GetCustomizationOptionData, which would still give the old option if the order
  // were reversed.
  OnCustomizationOptionChanged.Raise(customizationDataId, customizationOptionDataId);
  Save();
}

void CustomizationsManager::Save() {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kRecordTypeName;
  for (const auto& [id, option] : _customizationsOptions) root[id] = option;
  _databaseManager->ProvideByQueue(_customizationsConfig->CustomizationDatabaseKey(), root.dump());
}

}  // namespace Implementations::Customizations
