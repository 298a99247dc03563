#pragma once

#include "Fundamentals/Basics/AttributableAsset.h"

namespace Implementations::Fundamentals {

/// A configuration record declared as a data object; base of item, case, quest, upgrade and audio data.
class AttributableAssetData : public AttributableAsset {
 protected:
  AttributableAssetData() = default;
};

}  // namespace Implementations::Fundamentals
