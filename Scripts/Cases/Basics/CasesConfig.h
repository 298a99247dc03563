#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Cases/Basics/CaseData.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Cases {

/// Every case ("_caseDatas") and the fallback rewards of the roulette ("_stupRewards").
class CasesConfig : public Engine::Registered<CasesConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cases.CasesConfig, Game";

  const CaseData::RewardList& StupRewards() const { return _stupRewards; }
  const std::vector<std::shared_ptr<CaseData>>& CaseDatas() const { return _caseDatas; }
  void SetCaseDatas(std::vector<std::shared_ptr<CaseData>> datas) { _caseDatas = std::move(datas); }

  /// The first case with the id, or null.
  std::shared_ptr<CaseData> GetCaseData(const std::string& caseId) const;

  /// Reads both lists; a null case, a case without an id and two cases with one id fail
  /// the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  CaseData::RewardList _stupRewards;
  std::vector<std::shared_ptr<CaseData>> _caseDatas;
};

}  // namespace Implementations::Cases
