#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Characteristics {

/// Marks the characteristic that is a weapon's main stat.
class IMainCharacteristic {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characteristics.IMainCharacteristic, Game";
  using RegisteredBases = Engine::BasesOf<IMainCharacteristic>;

  virtual ~IMainCharacteristic() = default;
};

}  // namespace Implementations::Characteristics
