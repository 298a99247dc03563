#pragma once

#include <cstdint>

namespace Engine {

/// Counts changes to the shape of the scene tree: activation, parents and
/// sibling order, objects and components made, destroyed, enabled or disabled.
/// Readers that cache what they computed from the tree (the UI layout and its
/// drawing) compare it with the value they last saw.
class SceneRevision {
 public:
  static std::uint64_t Value() { return _value; }
  static void Bump() { ++_value; }

 private:
  static inline std::uint64_t _value = 0;
};

}  // namespace Engine
