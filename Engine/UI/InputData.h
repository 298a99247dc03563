#pragma once

#include <memory>

#include "Engine/Input/Pointer.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {

class Interactable;

/// What a pointer target or a listener of the pointer input receives: the
/// reading that caused the call, the record of its touch (shared with the
/// input layer, so it shows the touch as it is now) and the pointer target
/// concerned, if any.
struct InputData {
  Pointer pointer{};
  std::shared_ptr<const Touch> touch;  ///< null only in data made without a touch
  ComponentHandle<Interactable> interactable;

  /// The touch's offset from where it began, in pixels; zero without a touch.
  glm::vec2 AbsoluteDelta() const { return touch ? touch->AbsoluteDelta() : glm::vec2(0.0f); }
  /// Where the touch began, in pixels; the reading's position without a touch.
  glm::vec2 InitPosition() const { return touch ? touch->InitPosition() : pointer.position; }
};

}  // namespace Engine
