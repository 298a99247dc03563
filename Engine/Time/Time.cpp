/*
 * Keeps the frame clock in one static state, created on first use. The getters read it through
 * Mutable, and the frame loop, a friend, writes it there directly; SetTimeScale and Reset change
 * it for any caller.
 */
#include "Engine/Time/Time.h"

namespace Engine {

Time::State& Time::Mutable() {
  static State state;
  return state;
}

float Time::DeltaTime() { return Mutable().deltaTime; }
float Time::UnscaledDeltaTime() { return Mutable().unscaledDeltaTime; }
double Time::TimeSinceStart() { return Mutable().time; }
double Time::UnscaledTimeSinceStart() { return Mutable().unscaledTime; }
double Time::FixedTime() { return Mutable().fixedTime; }
std::uint64_t Time::FrameCount() { return Mutable().frameCount; }
float Time::TimeScale() { return Mutable().timeScale; }
void Time::SetTimeScale(float scale) { Mutable().timeScale = scale < 0.0f ? 0.0f : scale; }
bool Time::InFixedStep() { return Mutable().inFixedStep; }
void Time::Reset() { Mutable() = State{}; }

}  // namespace Engine
