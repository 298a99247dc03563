/*
 * Holds the reward tables of a case and chooses the set for an opening number. Reading fills the
 * tables and then rejects null rewards, while writing skips that check.
 */
#include "Cases/Basics/CaseData.h"

#include "Engine/Core/Random.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Cases {

std::string CaseData::Id() const {
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

const CaseData::RewardList* CaseData::GetCaseReward(int id) const {
  // With determined sets for 1 and 5, opening 5 takes its own set and opening 3 falls through to a
  // random one. A determined set that is empty still counts as found.
  if (auto found = _determinedRewards.find(id); found != _determinedRewards.end()) return &found->second;
  if (_randomRewards.empty()) return nullptr;
  const int pick = Engine::Random::Range(0, static_cast<int>(_randomRewards.size()));
  // Points into this object's table, so the result is valid only until the tables are replaced or
  // the case is destroyed.
  return &_randomRewards[static_cast<std::size_t>(pick)];
}

void CaseData::Serialize(Engine::JsonArchive& archive) {
  AttributableAssetData::Serialize(archive);
  archive.Field("_guaranteedBestRarityFrequency", _guaranteedBestRarityFrequency);
  archive.Field("_determinedRewards", _determinedRewards);
  archive.Field("_randomRewards", _randomRewards);
  if (!archive.IsReading()) return;
  // `where` names the table and the opening number or index, so the message leads to the faulty
  // list.
  auto check = [&archive](const RewardList& list, const std::string& where) {
    for (const auto& reward : list)
      if (!reward) archive.Fail("expected only rewards in " + where + ", found null");
  };
  for (const auto& [opening, list] : _determinedRewards) check(list, "\"_determinedRewards\" " + std::to_string(opening));
  for (std::size_t i = 0; i < _randomRewards.size(); ++i) check(_randomRewards[i], "\"_randomRewards\" entry " + std::to_string(i));
}

}  // namespace Implementations::Cases
