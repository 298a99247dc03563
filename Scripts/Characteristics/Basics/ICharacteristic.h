#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Fundamentals {
class IAttribute;
}

namespace Implementations::Characteristics {

/// A numeric stat that accumulates stat sources: `ApplyValue` adds one source's
/// maximum and value, `DenyValue` takes them away again, `ResetValue` clears.
/// Arguments of a foreign class, and null, are ignored.
class ICharacteristic {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characteristics.ICharacteristic, Game";
  using RegisteredBases = Engine::BasesOf<ICharacteristic>;

  virtual ~ICharacteristic() = default;
  virtual void ApplyValue(const Fundamentals::IAttribute* attribute) = 0;
  virtual void DenyValue(const Fundamentals::IAttribute* attribute) = 0;
  virtual void ResetValue() = 0;
};

}  // namespace Implementations::Characteristics
