#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Fundamentals {

/// Marker of every data object that views, convertors and containers pass around.
class IData {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IData, Game";
  using RegisteredBases = Engine::BasesOf<IData>;

  virtual ~IData() = default;
};

}  // namespace Implementations::Fundamentals
