#pragma once

#include <cstdint>

namespace Implementations::Items {

/// How inventories keep a kind: one growing stack, or one entry per owned piece.
enum class StorageType : std::int32_t { Stackable = 0, NonStackable = 1 };

}  // namespace Implementations::Items
