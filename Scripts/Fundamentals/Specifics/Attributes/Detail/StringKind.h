#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals::Detail {

/// The behaviour shared by the string kinds (`StringAttribute` and the status-id
/// attributes, which are not derived from it): a set of the text already held
/// raises nothing unless that text is empty; `SetInstance` sets through
/// `SetValue`. Saves "_value".
template <class Self>
class StringKind : public Cloneable<Self, IAttribute> {
 public:
  /// Raised with the stored text after `OnChanged`.
  Engine::Event<const std::string&> OnValueChanged;

  const std::string& Value() const { return _value; }

  void SetInstance(const IAttribute* attribute) override {
    if (const Self* other = AttributeCast<Self>(attribute)) SetValue(other->Value());
  }

  /// Stores the text and raises both events, except when a non-empty text equal to it is held.
  virtual void SetValue(std::string value) {
    if (!_value.empty() && _value == value) return;
    _value = std::move(value);
    this->OnChanged.Raise(*this);
    if (OnValueChanged.HasSubscribers()) {
      const std::string announced = _value;
      OnValueChanged.Raise(announced);
    }
  }

  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_value", _value); }

 protected:
  std::string _value;
};

}  // namespace Implementations::Fundamentals::Detail
