#pragma once

#include "Engine/Input/Key.h"

namespace Engine {

/// The keyboard as one frame sees it: the state changes only at the start of a
/// frame, so every reader within a frame gets the same answers.
class IKeyState {
 public:
  virtual ~IKeyState() = default;
  /// True while the key is held (from the frame of its press until the frame of its release).
  virtual bool IsDown(Key key) const = 0;
  /// True only in the frame in which the key went down.
  virtual bool WasPressedThisFrame(Key key) const = 0;
  /// True only in the frame in which the key went up.
  virtual bool WasReleasedThisFrame(Key key) const = 0;
};

}  // namespace Engine
