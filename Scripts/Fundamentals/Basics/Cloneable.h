#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/AttributeClass.h"
#include "Fundamentals/Basics/IAttribute.h"

namespace Implementations::Fundamentals {

/// Declares an attribute class: `class IdAttribute : public Cloneable<IdAttribute, StringAttribute> {...}`,
/// whose body states its registered name (`kTypeName`).
///
/// Gives Self its class identity (its own descriptor, with Base as its parent;
/// Base is `IAttribute` for a root class) and its copy: a new Self that took this
/// one's values through `SetInstance`, so a copy always keeps the class of the
/// original. `equality` says whether Self compares by its own class or as Base does.
/// Every concrete attribute class must be declared this way (or through
/// `AbstractAttribute`); containers check it in debug builds.
template <class Self, class Base, ClassEquality equality = ClassEquality::Declared>
class Cloneable : public Base {
 public:
  using Base::Base;
  using AttributeSelf = Self;
  using AttributeParent = Base;
  using RegisteredBases = Engine::BasesOf<Self, Base>;  ///< Self registers with Base as its base class
  static constexpr ClassEquality kClassEquality = equality;

  /// The descriptor of Self.
  static constexpr const AttributeClass& StaticClass() { return kAttributeClass<Self>; }

  const AttributeClass& Class() const override { return kAttributeClass<Self>; }

  std::shared_ptr<IAttribute> CopyInstance() const override {
    if constexpr (std::is_default_constructible_v<Self> && !std::is_abstract_v<Self>) {
      auto copy = std::make_shared<Self>();
      copy->SetInstance(this);
      return copy;
    } else {
      // Only reached for an object whose class was not declared through Cloneable.
      assert(false && "an abstract attribute class cannot be copied");
      return nullptr;
    }
  }
};

}  // namespace Implementations::Fundamentals
