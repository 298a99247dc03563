#pragma once

namespace Engine {

/// Lists the direct bases (the base class first, then interfaces) of a registered type.
template <class... T>
struct Bases {};

/// A class's own statement of its registered bases, the base class first, then
/// interfaces: `using RegisteredBases = BasesOf<LevelData, ISerializable, IData>;`.
/// It names the class itself, so a derived class that declares none cannot pass
/// its parent's statement off as its own. A root type lists no bases. The
/// attribute and tag helpers declare it for the classes built on them.
template <class Self, class... B>
struct BasesOf {
  using Type = Self;
  using List = Bases<B...>;
};

}  // namespace Engine
