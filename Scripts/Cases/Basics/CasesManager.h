#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Cases/Basics/CasesConfig.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Rewards/Basics/IRewardsService.h"

namespace Implementations::Database {
class DatabaseManager;
}

namespace Implementations::Cases {

/// Opens cases: the rewards of an opening are the case's set for that opening number (or a
/// random set), granted through the rewards service. The number of each case's next
/// opening is saved under "OpenedCasesCount", seeded with 1 for every configured case.
class CasesManager : public Engine::IInitializable {
 public:
  static constexpr const char* OpenedCasesCountKey = "OpenedCasesCount";
  using RewardList = CaseData::RewardList;

  /// Raised once per opening, after the grants were started (an opening passes 0).
  Engine::Event<int> OnCaseOpened;

  void Construct(std::shared_ptr<CasesConfig> casesConfig, Database::DatabaseManager& databaseManager,
                 Services::Rewards::IRewardsService& rewardsService);
  /// Loads the counts, or seeds 1 per configured case and saves them. A record that is not
  /// an object of whole counts from 1 up is kept aside (logged with its path) and seeded anew.
  void Initialize() override;

  /// Computes the next opening's rewards, grants each in order and returns them. An id
  /// that names no configured case, or an opening with no set, is logged and gives nothing.
  RewardList OpenPurchasedCase(const std::string& caseId);
  /// Computes the next opening's rewards (the opening is counted and saved) without granting them.
  RewardList GeneratePurchasedCaseRewards(const std::string& caseId, int maxRewardsCount);
  std::shared_ptr<CaseData> GetCaseData(const std::string& caseId) const;

  /// Case id -> number of its next opening, in record order.
  const std::vector<std::pair<std::string, int>>& CasesOpeningsCounts() const { return _casesOpeningsCounts; }

 private:
  void Seed();
  void Save();
  int& CountOf(const std::string& caseId);

  std::shared_ptr<CasesConfig> _casesConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  Services::Rewards::IRewardsService* _rewardsService = nullptr;
  std::vector<std::pair<std::string, int>> _casesOpeningsCounts;
};

}  // namespace Implementations::Cases
