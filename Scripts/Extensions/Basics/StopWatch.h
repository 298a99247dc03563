#pragma once

namespace Implementations::Extensions {

/// An accumulating timer. Its owner ticks it each frame with the frame's scaled time step and
/// tests it against an interval: `if (watch.Check(interval)) { watch.Reset(); ... }`.
class StopWatch {
 public:
  StopWatch(float startTime, bool active);

  /// Adds `seconds` to `Time` while active.
  void Tick(float seconds);
  /// True when `seconds` <= `Time`.
  bool Check(float seconds) const;
  /// Sets `Time` to 0; the activity stays as it is.
  void Reset();
  /// Stops accumulating.
  void Pause();
  /// Accumulates again.
  void Resume();

  float Time;     ///< seconds accumulated
  bool IsActive;  ///< ticks count only while true
};

}  // namespace Implementations::Extensions
