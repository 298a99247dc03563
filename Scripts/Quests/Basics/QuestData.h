#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Basics/AttributableAssetData.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Quests {

/// The authored definition of one quest, under `StaticsTag`: an `IdAttribute` (the quest
/// id), any number of `ActivateConditionAttribute` and `CompleteConditionAttribute`, and
/// optionally a `RewardAttribute` granted at completion.
class QuestData : public Engine::Registered<QuestData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.QuestData, Game";

  /// The id, "" when there is none.
  std::string Id() const;
};

}  // namespace Implementations::Quests
