#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A keyboard key. Content names keys by the window layer's key names
/// ("A", "7", "Space", "Left Shift", "F1"), read with `KeyFromName`.
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

/// How many `Key` values there are, `None` included.
inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

/// The key's name as content writes it ("Left Shift"); "None" for `Key::None`.
std::string_view KeyName(Key key);
/// The key of a name as `KeyName` gives it (case-sensitive); empty for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
