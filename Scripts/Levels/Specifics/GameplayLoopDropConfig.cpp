/*
 * Carries the two numbers behind the loop drop's scroll amount through one archive routine for
 * both directions.
 */
#include "Levels/Specifics/GameplayLoopDropConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void GameplayLoopDropConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_scrollsStep", _scrollsStep);
  archive.Field("_baseScrollsAmount", _baseScrollsAmount);
}

}  // namespace Implementations::Levels
