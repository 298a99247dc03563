#pragma once

#include <string_view>

#include "Characteristics/Basics/ICharacteristic.h"
#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Characteristics {

/// The abstract base of the integer stats. It compares as an `IntAttribute`.
/// Sources are only integer characteristics (a plain `IntAttribute` is
/// ignored); the maximum moves before the value, which is clamped.
class IntCharacteristicAttribute
    : public Fundamentals::Cloneable<IntCharacteristicAttribute, Fundamentals::IntAttribute,
                                     Fundamentals::ClassEquality::Inherited>,
      public ICharacteristic {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characteristics.IntCharacteristicAttribute, Game";
  using RegisteredBases = Engine::BasesOf<IntCharacteristicAttribute, Fundamentals::IntAttribute, ICharacteristic>;

  /// Adds the source's maximum (no event), then its value through a clamped `IncreaseValue`.
  void ApplyValue(const Fundamentals::IAttribute* attribute) override;
  /// Subtracts the source's maximum (no event), then its value through `DecreaseValue`.
  void DenyValue(const Fundamentals::IAttribute* attribute) override;
  /// Sets the maximum to 0 (no event), then the value to 0, clamped.
  void ResetValue() override;

 protected:
  IntCharacteristicAttribute() = default;
};

}  // namespace Implementations::Characteristics
