#pragma once

#include <sstream>
#include <string>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Conditions {

/// A condition over a current value and a target ("_currentValue", "_satisfyingValue",
/// both saved). The comparators differ only in their test, which compares the current
/// value with the target by T's ordering and answers false before `Initialize`.
template <class T>
class ValueCondition : public Condition {
 public:
  Engine::Event<T> OnValueChanged;  ///< raised with each new current value

  const T& SatisfyingValue() const { return _satisfyingValue; }
  /// For authoring in code; content sets "_satisfyingValue".
  void SetSatisfyingValue(T value) { _satisfyingValue = std::move(value); }
  virtual T GetCurrentValue() const { return _currentValue; }

  /// "current/target", for example 3/10.
  std::string ToString() const override {
    std::ostringstream text;
    text << _currentValue << '/' << _satisfyingValue;
    return text.str();
  }

  /// Reads or writes the base flags, "_satisfyingValue" and "_currentValue".
  void Serialize(Engine::JsonArchive& archive) override {
    Condition::Serialize(archive);
    archive.Field("_satisfyingValue", _satisfyingValue);
    archive.Field("_currentValue", _currentValue);
  }

 protected:
  /// Ignored while inactive; otherwise stores the value, raises `OnChanged` and
  /// `OnValueChanged`, then checks, also when the value did not change.
  virtual void SetCurrentValue(T value) {
    if (!IsActive()) return;
    _currentValue = value;
    OnChanged.Raise();
    OnValueChanged.Raise(value);
    CheckSatisfying();
  }
  /// -1, 0 or 1 as the current value is below, at or above the target.
  int Compare() const {
    if (_currentValue < _satisfyingValue) return -1;
    if (_satisfyingValue < _currentValue) return 1;
    return 0;
  }
  /// The flags, the target and the current value onto `copy` (the value is set directly,
  /// not through the value-setting step).
  void CopyValuesTo(ValueCondition& copy) const {
    CopyFlagsTo(copy);
    copy._satisfyingValue = _satisfyingValue;
    copy._currentValue = _currentValue;
  }
  /// The target onto `copy`, the current value left at its default.
  void CopyTargetTo(ValueCondition& copy) const { copy._satisfyingValue = _satisfyingValue; }
  void SetCurrentValueDirectly(T value) { _currentValue = std::move(value); }

 private:
  T _satisfyingValue{};
  T _currentValue{};
};

}  // namespace Implementations::Conditions
