/*
 * Ties the experience table to its archive member, without checking levels or amounts.
 */
#include "Levels/Basics/LevelUpConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void LevelUpConfig::Serialize(Engine::JsonArchive& archive) { archive.Field("_requiredXP", _requiredXP); }

}  // namespace Implementations::Levels
