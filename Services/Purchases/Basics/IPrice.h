#pragma once

#include <string_view>

#include "Fundamentals/Basics/IData.h"

#include "Engine/Core/Registered.h"

namespace Services::Purchases {

/// A cost the player pays: a plain record, checked and paid by the handler registered for its class.
class IPrice : public Engine::Registered<IPrice, Implementations::Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.IPrice, Game";
};

/// What a handler can report about a price.
class IPriceStatus : public Engine::Registered<IPriceStatus, Implementations::Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Services.Purchases.IPriceStatus, Game";
};

}  // namespace Services::Purchases
