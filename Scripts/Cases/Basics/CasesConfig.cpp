/*
 * Looks up cases by id in a plain list and, on reading, enforces that ids are present and unique.
 */
#include "Cases/Basics/CasesConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Cases {

std::shared_ptr<CaseData> CasesConfig::GetCaseData(const std::string& caseId) const {
  // Null entries are skipped because `SetCaseDatas` accepts a list without checking it.
  for (const auto& data : _caseDatas)
    if (data && data->Id() == caseId) return data;
  return nullptr;
}

void CasesConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_stupRewards", _stupRewards);
  archive.Field("_caseDatas", _caseDatas);
  if (!archive.IsReading()) return;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < _caseDatas.size(); ++i) {
    const std::string where = "\"_caseDatas\" entry " + std::to_string(i);
    // `Fail` must not return here, as the next line dereferences the entry.
    if (!_caseDatas[i]) archive.Fail("expected a CaseData at " + where + ", found null");
    const std::string id = _caseDatas[i]->Id();
    if (id.empty()) archive.Fail("expected the case at " + where + " to have an id");
    // `insert` reports false for an id already in the set.
    if (!ids.insert(id).second) archive.Fail("expected one case per id, found \"" + id + "\" twice");
  }
}

}  // namespace Implementations::Cases
