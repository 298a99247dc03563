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
  /// Counts the changes of which objects lie under which, in what order and by what name: an object
  /// made under a parent, taken from one (destroyed or re-parented), reordered or renamed. Readers
  /// that keep objects found below theirs by name (an animator's bones) compare it; it starts at 1.
  static std::uint64_t ShapeValue() { return _shape; }
  static void BumpShape() { ++_shape; }

 private:
  static inline std::uint64_t _value = 0;
  static inline std::uint64_t _shape = 1;
};

}  // namespace Engine
