#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// A 32-bit float with a minimum and a maximum that are data for readers and
/// never restrict the value. A set of an equal value (exact comparison) raises
/// nothing; NaN always counts as a change. Saves "_value", "_minValue" and "_maxValue".
class FloatAttribute : public Cloneable<FloatAttribute, IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.FloatAttribute, Game";

  /// Raised with the stored value after `OnChanged`.
  Engine::Event<float> OnValueChanged;

  float Value() const { return _value; }
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }

  /// Copies value and limits from another `FloatAttribute` (or derived), then raises both events.
  void SetInstance(const IAttribute* attribute) override;

  /// Stores the value unclamped and raises both events; nothing when it equals the value held.
  virtual void SetValue(float value);
  /// Store the limit only; no event.
  virtual void SetMaxValue(float value);
  virtual void SetMinValue(float value);
  virtual void IncreaseValue(float value);
  virtual void DecreaseValue(float value);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Raises `OnChanged`, then `OnValueChanged` with the stored value.
  void TriggerValueChanges();

  float _value = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 0.0f;
};

}  // namespace Implementations::Fundamentals
