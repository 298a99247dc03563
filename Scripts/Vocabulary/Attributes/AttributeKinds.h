#pragma once

#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"
#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Combat {

/// The three bases of the combat attribute catalogue that the attribute model does
/// not give as such. Every class built on them keeps its own class and values
/// when copied.

/// A valueless marker that implements `IAttribute` directly: own identity, nothing
/// to take over, never raises `OnChanged`.
template <class Self>
class DirectMarker : public Fundamentals::Cloneable<Self, Fundamentals::IAttribute, Fundamentals::ClassEquality::Own> {
 public:
  void SetInstance(const Fundamentals::IAttribute*) override {}
};

/// A valueless marker on the generic marker base; marker-base identity unless
/// `equality` is `Own`.
template <class Self, Fundamentals::ClassEquality equality = Fundamentals::ClassEquality::MarkerBase>
class GameplayMarker : public Fundamentals::AbstractAttribute<Self> {
 public:
  static constexpr Fundamentals::ClassEquality kClassEquality = equality;
};

/// One value on the generic variable base (every set raises `OnChanged`, then
/// `OnValueChanged`); marker-base identity unless `equality` is `Own`.
template <class Self, class TValue, Fundamentals::ClassEquality equality = Fundamentals::ClassEquality::MarkerBase>
class GameplayVariable : public Fundamentals::AbstractAttributeVariable<Self, TValue> {
 public:
  static constexpr Fundamentals::ClassEquality kClassEquality = equality;
};

}  // namespace Implementations::Combat
