#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IData.h"

namespace Services::Purchases {

/// A cost the player pays: a plain record, checked and paid by the handler registered for its class.
class IPrice : public Implementations::Fundamentals::IData {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.IPrice, Game";
  using RegisteredBases = Engine::BasesOf<IPrice, Implementations::Fundamentals::IData>;
};

/// What a handler can report about a price.
class IPriceStatus : public Implementations::Fundamentals::IData {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.IPriceStatus, Game";
  using RegisteredBases = Engine::BasesOf<IPriceStatus, Implementations::Fundamentals::IData>;
};

}  // namespace Services::Purchases
