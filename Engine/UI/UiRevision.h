#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

/// Counts changes to what the canvas lays out and draws: rectangles, layout
/// settings, texts, colours, sprites, fills, group alpha and screen metrics.
/// With `SceneRevision` it tells the layout pass and the renderer that nothing
/// changed since they last ran, so an idle screen costs nothing.
class UiRevision {
 public:
  static std::uint64_t Value() { return _value; }
  static void Bump() { ++_value; }
  /// Stores `value` in `field` and counts a change, only when it differs.
  template <class T, class U>
  static void Assign(T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    ++_value;
  }

 private:
  static inline std::uint64_t _value = 0;
};

}  // namespace Engine
