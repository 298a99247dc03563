#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/AttributableAssetData.h"

namespace Implementations::Quests {

/// The authored definition of one quest, under `StaticsTag`: an `IdAttribute` (the quest
/// id), any number of `ActivateConditionAttribute` and `CompleteConditionAttribute`, and
/// optionally a `RewardAttribute` granted at completion.
class QuestData : public Fundamentals::AttributableAssetData {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.QuestData, Game";
  using RegisteredBases = Engine::BasesOf<QuestData, Fundamentals::AttributableAssetData>;

  /// The id, "" when there is none.
  std::string Id() const;
};

}  // namespace Implementations::Quests
