#pragma once

#include <cstdint>

namespace Implementations::Offers {

/// Whether an offer can be bought again (saved as its 32-bit value).
enum class OfferType : std::int32_t {
  Consumable = 0,     ///< bought again and again
  NonConsumable = 1,  ///< bought once; remembered in the executed-offers record
};

}  // namespace Implementations::Offers
