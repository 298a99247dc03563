/*
 * Maps a level reward entry's two fields to their JSON keys, without checking the values.
 */
#include "Rewards/Basics/LevelRewardData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void LevelRewardData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_reward", _reward);
  archive.Field("_receiveOnLose", _receiveOnLose);
}

}  // namespace Implementations::Levels
