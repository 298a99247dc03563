/*
 * Maps the token, case and bundle rewards to JSON; only the bundle checks what it read.
 */
#include "Rewards/Basics/RewardRecords.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Rewards {

void TokenReward::Serialize(Engine::JsonArchive& archive) { archive.Field("_tokenId", _tokenId); }

void CaseReward::Serialize(Engine::JsonArchive& archive) { archive.Field("_caseId", _caseId); }

void ComplexReward::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rewards", _rewards);
  if (!archive.IsReading()) return;
  // Null entries are reported by their index from 0; an empty bundle passes.
  for (std::size_t i = 0; i < _rewards.size(); ++i)
    if (!_rewards[i]) archive.Fail("expected a reward at \"_rewards\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Rewards
