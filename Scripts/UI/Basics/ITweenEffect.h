#pragma once

#include "Engine/Tasks/Task.h"

namespace Implementations::UI {

/// An opening and closing animation that owners await, several together.
class ITweenEffect {
 public:
  virtual ~ITweenEffect() = default;
  /// Plays the opening animation; completes when it ends.
  virtual Engine::Task<> OpenEffect() = 0;
  /// Plays the closing animation; completes when it ends.
  virtual Engine::Task<> CloseEffect() = 0;
  /// Stops at once and leaves the target in its closed look.
  virtual void StopEffect() = 0;
};

}  // namespace Implementations::UI
