#pragma once

namespace Engine {

/// Lists the direct bases (the base class first, then interfaces) of a registered type.
template <class... T>
struct Bases {};

/// A class's own statement of its registered bases, the base class first, then
/// interfaces: `using RegisteredBases = BasesOf<LevelData, ISerializable, IData>;`.
/// It names the class itself, so a derived class that declares none cannot pass
/// its parent's statement off as its own. A class that derives from its registered
/// bases states them once, with `Registered` (Engine/Core/Registered.h), which declares
/// this alias. The alias is written out by a root type (it lists no bases), by a class
/// whose registered bases are not its direct bases (it derives through a helper the
/// registry does not know), and by the attribute and tag helpers for the classes built on them.
template <class Self, class... B>
struct BasesOf {
  using Type = Self;
  using List = Bases<B...>;
};

}  // namespace Engine
