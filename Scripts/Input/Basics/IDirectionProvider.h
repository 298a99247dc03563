#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"

namespace Implementations::Input {

/// Something that steers: a direction on the screen's plane, x right and y up.
class IDirectionProvider {
 public:
  virtual ~IDirectionProvider() = default;
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
  virtual glm::vec2 Direction() const = 0;

  Engine::Event<float> OnHorizontalChanged;
  Engine::Event<float> OnVerticalChanged;
  Engine::Event<glm::vec2> OnDirectionChanged;
};

}  // namespace Implementations::Input
