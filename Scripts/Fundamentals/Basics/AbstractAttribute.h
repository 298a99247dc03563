#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/AttributeClass.h"
#include "Fundamentals/Basics/IAttribute.h"

namespace Implementations::Fundamentals {

/// Base of the valueless marker attributes (the unit is dead, the weapon is to
/// shoot now): `class DeathAttribute : public AbstractAttribute<DeathAttribute> {}`.
///
/// Every instance of TAttribute (or of a class derived from it) equals every
/// other; `SetInstance` copies nothing and raises nothing, so adding a marker
/// that is already present changes nothing.
template <class TAttribute>
class AbstractAttribute : public IAttribute {
 public:
  using AttributeSelf = TAttribute;
  using AttributeParent = IAttribute;
  using RegisteredBases = Engine::BasesOf<TAttribute, IAttribute>;
  static constexpr ClassEquality kClassEquality = ClassEquality::Declared;

  static constexpr const AttributeClass& StaticClass() { return kAttributeClass<TAttribute>; }

  const AttributeClass& Class() const override { return kAttributeClass<TAttribute>; }

  void SetInstance(const IAttribute*) override {}

  /// A new TAttribute that took this one's values (none for a marker) through `SetInstance`.
  /// An abstract TAttribute (or one without a public default constructor) has no copy of its own.
  std::shared_ptr<IAttribute> CopyInstance() const override {
    if constexpr (std::is_default_constructible_v<TAttribute> && !std::is_abstract_v<TAttribute>) {
      auto copy = std::make_shared<TAttribute>();
      copy->SetInstance(this);
      return copy;
    } else {
      // Only reached for an object whose class was not declared through Cloneable.
      assert(false && "an abstract attribute class cannot be copied");
      return nullptr;
    }
  }

 protected:
  /// Raises `OnChanged` with the object itself.
  void TriggerChanges() { OnChanged.Raise(*this); }
};

}  // namespace Implementations::Fundamentals
