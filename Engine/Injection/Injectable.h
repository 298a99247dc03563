#pragma once

#include <concepts>

#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"

namespace Engine {

/// Implements `IInjectable` for `Self` by calling `Self::Construct` with resolved
/// parameters: `class Turret : public Component, public Injectable<Turret> {...};`
/// A class derived from an injectable `Base` that has its own `Construct` adds
/// a layer: `class Mortar : public Injectable<Mortar, Turret> {...};`. Injection
/// then runs every layer's `Construct`, the base's first.
template <class Self, class Base = IInjectable>
class Injectable : public Base {
  static_assert(std::derived_from<Base, IInjectable>, "the base of an injectable layer is IInjectable or injectable");

 public:
  using Base::Base;
  using InjectableSelf = Self;
  using InjectableBase = Base;

  void InjectWith(Resolver& resolver) override { resolver.InjectLayers(static_cast<Self&>(*this), nullptr); }
};

}  // namespace Engine
