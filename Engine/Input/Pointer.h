#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace Engine {

/// One reading of a touch (or of the mouse as touch 0), in screen pixels from
/// the bottom-left corner.
struct Pointer {
  bool contact = false;             ///< the finger or the left mouse button is down
  glm::vec2 position{0.0f};         ///< pixels
  glm::vec2 delta{0.0f};            ///< pixels moved since the previous reading of this touch
  std::optional<float> pressure{};  ///< present only when the device reports one above 0
};

}  // namespace Engine
