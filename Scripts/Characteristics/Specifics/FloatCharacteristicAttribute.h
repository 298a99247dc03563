#pragma once

#include <string_view>

#include "Characteristics/Basics/ICharacteristic.h"
#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

namespace Implementations::Characteristics {

/// A float stat; base of the damage characteristic. It compares as a
/// `FloatAttribute`. Sources are any `FloatAttribute`; the value never clamps,
/// so the maximum does not bound it.
class FloatCharacteristicAttribute
    : public Fundamentals::Cloneable<FloatCharacteristicAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Inherited>,
      public ICharacteristic {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characteristics.FloatCharacteristicAttribute, Game";
  using RegisteredBases = Engine::BasesOf<FloatCharacteristicAttribute, Fundamentals::FloatAttribute, ICharacteristic>;

  /// Adds the source's maximum (no event), then its value through `IncreaseValue`.
  void ApplyValue(const Fundamentals::IAttribute* attribute) override;
  /// Subtracts the source's maximum (no event), then its value through `DecreaseValue`.
  void DenyValue(const Fundamentals::IAttribute* attribute) override;
  /// Sets the maximum to 0 (no event), then the value to 0.
  void ResetValue() override;
};

}  // namespace Implementations::Characteristics
