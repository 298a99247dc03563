#pragma once

#include <cstdint>

namespace Implementations::Extensions {

/// Layer-mask tests for the 32 object layers.
class LayerMaskExtension {
 public:
  /// True when bit (layer mod 32) of the mask is set.
  static bool Contains(std::uint32_t mask, int layer);
};

}  // namespace Implementations::Extensions
