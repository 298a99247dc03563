/*
 * Keeps a counter per case and turns each opening into a reward set. `Construct` must run before
 * `Initialize`, which fills the counters from the saved record or seeds them. An opening then
 * takes the current number, advances and saves the counter, asks the case for its set, starts the
 * grants and raises the event.
 */
#include "Cases/Basics/CasesManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"

namespace Implementations::Cases {
namespace {

constexpr const char* kRecordTypeName =
    "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]], System.Private.CoreLib";

std::vector<std::pair<std::string, int>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of opening numbers by case id");
  std::vector<std::pair<std::string, int>> counts;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // The type name is metadata stored beside the counts; as a string it would fail the number
    // check below.
    if (it.key() == Engine::kTypeMember) continue;
    // `dump` quotes and escapes the id, so an id containing quotes still gives a readable path.
    const std::string path = "$[" + Engine::Json(it.key()).dump() + "]";
    // The integer test comes first so that `get` is not tried on other types. The range is checked
    // as `long long` before narrowing: 3000000000 is rejected instead of being cut to a wrong
    // `int`.
    if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > std::numeric_limits<int>::max())
      throw Engine::JsonError(key, path, "expected the number of the next opening, a whole number from 1 up");
    counts.emplace_back(it.key(), it->get<int>());
  }
  return counts;
}

}  // namespace

void CasesManager::Construct(std::shared_ptr<CasesConfig> casesConfig, Database::DatabaseManager& databaseManager,
                             Services::Rewards::IRewardsService& rewardsService) {
  // An empty configuration stands in for null, so the other methods can dereference it unchecked
  // and simply find no case.
  _casesConfig = casesConfig ? std::move(casesConfig) : std::make_shared<CasesConfig>();
  _databaseManager = &databaseManager;
  _rewardsService = &rewardsService;
}

void CasesManager::Initialize() {
  // Without this, a second call would append to or mix with the earlier counts.
  _casesOpeningsCounts.clear();
  if (!_databaseManager->Contain(OpenedCasesCountKey)) {
    Seed();
    return;
  }
  const std::optional<std::string> text = _databaseManager->TryReceive(OpenedCasesCountKey);
  if (!text) return;  // unreadable: left as it is; the cases count from 1 in this run
  try {
    // A throw happens before the assignment, so the list is still empty when `Seed` fills it.
    _casesOpeningsCounts = ReadRecord(*text, OpenedCasesCountKey);
  } catch (const Engine::JsonError& error) {
    // Must come before `Seed`, which queues a new record under the same key.
    _databaseManager->KeepAside(OpenedCasesCountKey, error.what());
    Seed();
  }
}

void CasesManager::Seed() {
  for (const auto& data : _casesConfig->CaseDatas())
    if (data) _casesOpeningsCounts.emplace_back(data->Id(), 1);
  Save();
}

void CasesManager::Save() {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kRecordTypeName;
  for (const auto& [id, count] : _casesOpeningsCounts) root[id] = count;
  _databaseManager->ProvideByQueue(OpenedCasesCountKey, root.dump());
}

// The reference points into a vector: another call may add an entry and invalidate it.
int& CasesManager::CountOf(const std::string& caseId) {
  auto found = std::find_if(_casesOpeningsCounts.begin(), _casesOpeningsCounts.end(),
                            [&](const auto& entry) { return entry.first == caseId; });
  // A case added after the record was saved counts as never opened.
  if (found == _casesOpeningsCounts.end()) return _casesOpeningsCounts.emplace_back(caseId, 1).second;
  return found->second;
}

std::shared_ptr<CaseData> CasesManager::GetCaseData(const std::string& caseId) const {
  return _casesConfig->GetCaseData(caseId);
}

CasesManager::RewardList CasesManager::GeneratePurchasedCaseRewards(const std::string& caseId, int) {
  const std::shared_ptr<CaseData> data = GetCaseData(caseId);
  if (!data) {
    Engine::Log::Error("Cannot open case \"{}\": CasesConfig has no case with that id", caseId);
    return {};
  }
  int& count = CountOf(caseId);
  // `opening` is the number used now and `count` the next one: a stored 4 opens as 4 and saves 5.
  // At the largest `int` the counter stays put instead of overflowing.
  const int opening = count;
  count = opening == std::numeric_limits<int>::max() ? opening : opening + 1;
  // Saved before the set is looked up, so an opening that yields nothing still uses up its number.
  Save();
  const RewardList* rewards = data->GetCaseReward(opening);
  if (!rewards) {
    Engine::Log::Error("Case \"{}\" gives nothing at opening {}: it has no set for that opening and no random sets",
                       caseId, opening);
    return {};
  }
  return *rewards;
}

CasesManager::RewardList CasesManager::OpenPurchasedCase(const std::string& caseId) {
  RewardList rewards = GeneratePurchasedCaseRewards(caseId, 3);
  // The grants are started in list order but not awaited, so they may still be running when the
  // rewards are returned.
  for (const auto& reward : rewards)
    if (reward) _rewardsService->TryReceive(reward).Forget();
  OnCaseOpened.Raise(0);
  return rewards;
}

}  // namespace Implementations::Cases
