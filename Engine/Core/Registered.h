#pragma once

#include "Engine/Core/BasesOf.h"

namespace Engine {

/// States a registered class's bases once, where the class derives from them: the class
/// derives from `Registered<Self, Base, Interfaces...>`, which derives from each listed
/// base in that order (the base class first, then interfaces) and declares the
/// `RegisteredBases` the registry reads (see `BasesOf`):
///
///     class Turret : public Engine::Registered<Turret, Component, ICombatTarget> { ... };
///
/// Bases the registry does not know follow as usual, and an injectable layer wraps it:
///
///     class Door : public Engine::Registered<Door, Component>, public Engine::Injectable<Door> { ... };
///     class Mortar : public Engine::Injectable<Mortar, Engine::Registered<Mortar, Turret>> { ... };
///
/// The base class's constructors are inherited; a class that calls one names it as
/// `Registered(...)` in its initializer list, and `using Registered::Registered;` inherits
/// them once more. A root type lists no bases and keeps `using RegisteredBases = BasesOf<Self>;`.
template <class Self, class... B>
class Registered : public B... {
 public:
  using B::B...;
  using RegisteredBases = BasesOf<Self, B...>;
};

}  // namespace Engine
