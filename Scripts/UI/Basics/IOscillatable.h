#pragma once

namespace Implementations::UI {

/// Something that moves in step with the others of an oscillation synchroniser.
class IOscillatable {
 public:
  virtual ~IOscillatable() = default;
  virtual void Initialize() = 0;
  /// Takes the shared value of this frame.
  virtual void Oscillate(float value) = 0;
};

}  // namespace Implementations::UI
