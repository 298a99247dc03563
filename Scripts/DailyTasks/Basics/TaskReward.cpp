/*
 * Maps a rung to three JSON members, with one set of calls for both reading and writing.
 */
#include "DailyTasks/Basics/TaskReward.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::DailyTasks {

void TaskReward::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_reward", _reward);
  archive.Field("_isClaimed", _isClaimed);
  archive.Field("_isCompleted", _isCompleted);
}

}  // namespace Implementations::DailyTasks
