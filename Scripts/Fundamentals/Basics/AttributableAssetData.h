#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/AttributableAsset.h"

namespace Implementations::Fundamentals {

/// A configuration record declared as a data object; base of item, case, quest, upgrade and audio data.
class AttributableAssetData : public AttributableAsset {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableAssetData, Game";
  using RegisteredBases = Engine::BasesOf<AttributableAssetData, AttributableAsset, IData>;

 protected:
  AttributableAssetData() = default;
};

}  // namespace Implementations::Fundamentals
