#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Parts/AssetReference.h"

namespace Implementations::Fundamentals::Detail {

/// Engine object identity of handles: the same object, or both missing (or destroyed).
inline bool IsSameObject(const Engine::ObjectHandle& a, const Engine::ObjectHandle& b) { return a.Get() == b.Get(); }
template <class T>
bool IsSameObject(const Engine::ComponentHandle<T>& a, const Engine::ComponentHandle<T>& b) {
  return a.Get() == b.Get();
}
using Fundamentals::IsSameObject;

/// The kinds that refer to an asset or a scene object they do not own. Their
/// `SetInstance` takes a reference to another object only, raising `OnChanged`
/// then `OnValueChanged`. They have no saved member; authored data and spawners
/// give the reference through the constructor.
template <class Self, class TReference>
class ReferenceKind : public Cloneable<Self, IAttribute> {
 public:
  ReferenceKind() = default;
  /// Holds the reference at once, without events.
  explicit ReferenceKind(TReference value) : _value(std::move(value)) {}

  /// Raised with the stored reference after `OnChanged`.
  Engine::Event<const TReference&> OnValueChanged;

  const TReference& Value() const { return _value; }

  void SetInstance(const IAttribute* attribute) override {
    const Self* other = AttributeCast<Self>(attribute);
    if (other == nullptr || IsSameObject(_value, other->Value())) return;
    _value = other->Value();
    this->OnChanged.Raise(*this);
    RaiseValueChanged();
  }

 protected:
  void RaiseValueChanged() {
    if (!OnValueChanged.HasSubscribers()) return;
    const TReference announced = _value;
    OnValueChanged.Raise(announced);
  }

  TReference _value{};
};

/// The kinds that bind a part of their own scene object (transform, renderer,
/// mesh holder). Values copied onto their object never replace the binding:
/// `SetInstance` does nothing, so a copy holds no reference.
template <class Self, class THandle>
class PartKind : public Cloneable<Self, IAttribute> {
 public:
  PartKind() = default;
  /// Holds the part at once, without events.
  explicit PartKind(THandle value) : _value(std::move(value)) {}

  /// Raised with a new part; the kinds themselves never change it.
  Engine::Event<const THandle&> OnValueChanged;

  const THandle& Value() const { return _value; }

  void SetInstance(const IAttribute*) override {}

 protected:
  THandle _value{};
};

}  // namespace Implementations::Fundamentals::Detail
