#include "Extensions/Basics/LayerMaskExtension.h"

namespace Implementations::Extensions {

bool LayerMaskExtension::Contains(std::uint32_t mask, int layer) {
  // The low five bits are the layer modulo 32, also for negative layers.
  return (mask >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
}

}  // namespace Implementations::Extensions
