/*
 * Turns the held movement keys into a direction vector.
 */
#include "Engine/Input/KeyboardJoystick.h"

#include <glm/geometric.hpp>

namespace Engine {

glm::vec2 KeyboardJoystick::Axis() const {
  const auto held = [this](Key a, Key b) { return _keys.IsDown(a) || _keys.IsDown(b) ? 1.0f : 0.0f; };
  const glm::vec2 axis{held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
  const float length = glm::length(axis);
  // W with D gives (1, 1), of length about 1.41, scaled to about (0.71, 0.71); a zero axis is
  // never divided.
  return length > 1.0f ? axis / length : axis;
}

}  // namespace Engine
