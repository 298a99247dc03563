#pragma once

#include <string>

#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Skills {

/// One row of the draw's base table.
struct SkillData {
  std::string Id;          ///< the skill key
  float Weight = 0.0f;     ///< the base weight, positive
  int UltimateDropK = 50;  ///< percent of its chance a skill keeps when its next merge is its last

  void Serialize(Engine::JsonArchive& archive);
};

}  // namespace Implementations::Skills
