#include "Engine/Input/Key.h"

#include <array>

namespace Engine {
namespace {

// In enum order; the names are the window layer's, so a window can map its key names straight through.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

std::string_view KeyName(Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCount ? kNames[static_cast<std::size_t>(index)] : std::string_view("None");
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace Engine
