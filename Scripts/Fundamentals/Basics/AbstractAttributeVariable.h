#pragma once

#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Fundamentals {

namespace Detail {
/// True when the JSON archive can save a value of T.
template <class T>
concept JsonValue = requires { &Engine::JsonCodec<T>::Write; };
}  // namespace Detail

/// Base of the attributes that hold one value of any type and announce every
/// assignment: `class MovePositionAttribute : public AbstractAttributeVariable<MovePositionAttribute, glm::vec3> {}`.
///
/// `SetValue` stores the value and raises `OnChanged`, then `OnValueChanged`, on
/// every call, also for an equal value. The value is saved as "_value" when the
/// JSON archive knows its type (references to run-time objects are not saved).
template <class TAttribute, class TValue>
class AbstractAttributeVariable : public AbstractAttribute<TAttribute> {
 public:
  /// Raised with the new value after `OnChanged`.
  Engine::Event<const TValue&> OnValueChanged;

  const TValue& Value() const { return _value; }

  /// Stores the value, then raises `OnChanged` and `OnValueChanged`.
  virtual void SetValue(TValue value) {
    _value = std::move(value);
    TriggerValueChanges(_value);
  }

  /// Takes the value of another attribute of this class (or a derived one) through `SetValue`.
  void SetInstance(const IAttribute* attribute) override {
    if (attribute == nullptr || !attribute->Class().IsA(kAttributeClass<TAttribute>)) return;
    SetValue(static_cast<const AbstractAttributeVariable&>(static_cast<const TAttribute&>(*attribute))._value);
  }

  void Serialize(Engine::JsonArchive& archive) override {
    if constexpr (Detail::JsonValue<TValue>) archive.Field("_value", _value);
  }

 protected:
  /// Raises `OnChanged` (the object), then `OnValueChanged` (the value).
  void TriggerValueChanges(const TValue& value) {
    this->OnChanged.Raise(*this);
    if (OnValueChanged.HasSubscribers()) {
      // A copy, so that a subscriber that assigns again does not change what later ones receive.
      const TValue announced = value;
      OnValueChanged.Raise(announced);
    }
  }

  TValue _value{};
};

}  // namespace Implementations::Fundamentals
