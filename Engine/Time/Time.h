#pragma once

#include <cstdint>

namespace Engine {

/// The frame's clock, as game code reads it. The frame loop writes it; headless
/// runs derive every value from the frame counter, so nothing reads a wall clock.
class Time {
 public:
  /// Scaled seconds since the previous frame.
  static float DeltaTime();
  /// Unscaled seconds since the previous frame.
  static float UnscaledDeltaTime();
  /// Scaled seconds since the start of the run.
  static double TimeSinceStart();
  /// Unscaled seconds since the start of the run.
  static double UnscaledTimeSinceStart();
  /// Seconds of one fixed step (0.02 s); constant.
  static float FixedDeltaTime() { return 0.02f; }
  /// Scaled seconds of simulated fixed steps since the start.
  static double FixedTime();
  /// Frames completed since the start; the frame being run has this number.
  static std::uint64_t FrameCount();
  /// Multiplier of scaled time; 0 pauses scaled time and fixed steps.
  static float TimeScale();
  /// Sets the time scale; negative values are clamped to 0.
  static void SetTimeScale(float scale);
  /// True while the fixed-step phase runs.
  static bool InFixedStep();

  /// Restarts the clock at zero with scale 1 (a new frame loop does this).
  static void Reset();

 private:
  friend class FrameLoop;
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
    bool inFixedStep = false;
  };
  static State& Mutable();
};

}  // namespace Engine
