#pragma once

#include <glm/vec2.hpp>

#include "Engine/Input/IKeyState.h"

namespace Engine {

/// The joystick a player at a desk steers with: WASD and the arrow keys as a
/// virtual stick. x is right (D, Right) minus left (A, Left), y is up (W, Up)
/// minus down (S, Down); a diagonal is normalised, so the length is 0 or 1.
/// Opposite keys held together cancel.
class KeyboardJoystick {
 public:
  explicit KeyboardJoystick(const IKeyState& keys) : _keys(keys) {}

  /// The stick's direction this frame, of length 0 or 1.
  glm::vec2 Axis() const;

 private:
  const IKeyState& _keys;
};

}  // namespace Engine
