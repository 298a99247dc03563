#pragma once

#include <string>

#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Levels {

/// A skill the level-up draw leaves out of a level until a wave.
struct GachaExclude {
  std::string Id;
  int untilWave = 0;

  void Serialize(Engine::JsonArchive& archive);
};

}  // namespace Implementations::Levels
