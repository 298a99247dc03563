#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// A 32-bit integer with a minimum and a maximum (all 0 when created). An
/// unforced set clamps to the limits (the minimum first, so with a minimum above
/// the maximum the maximum wins); a forced set stores the value as given. A set
/// of the value already held raises nothing. Saves "_value", "_minValue" and
/// "_maxValue"; a loaded value is not clamped.
class IntAttribute : public Cloneable<IntAttribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IntAttribute, Game";

  /// Raised with the stored value after `OnChanged`.
  Engine::Event<int> OnValueChanged;

  int Value() const { return _value; }
  int MinValue() const { return _minValue; }
  int MaxValue() const { return _maxValue; }

  /// Copies value and limits from another `IntAttribute` (or derived), then raises both events.
  void SetInstance(const IAttribute* attribute) override;

  /// Stores the value, clamped unless `force`; nothing when it equals the value held.
  virtual void SetValue(int value, bool force = false);
  /// Stores the limit and raises `OnChanged` only; the value is not clamped again.
  virtual void SetMaxValue(int value);
  virtual void SetMinValue(int value);
  /// `SetValue(Value + value, force)`; the sum saturates at the integer range.
  virtual void IncreaseValue(int value, bool force = false);
  /// `SetValue(Value - value)`, always clamped; the difference saturates at the integer range.
  virtual void DecreaseValue(int value);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Raises `OnChanged`, then `OnValueChanged` with the stored value.
  void TriggerValueChanges();

  int _value = 0;
  int _minValue = 0;
  int _maxValue = 0;
};

/// a + b and a - b, or the nearest end of the 32-bit range when the result lies outside it.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

}  // namespace Implementations::Fundamentals
