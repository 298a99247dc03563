/*
 * Accumulates the time its caller passes in and reads no clock of its own.
 */
#include "Extensions/Basics/StopWatch.h"

namespace Implementations::Extensions {

StopWatch::StopWatch(float startTime, bool active) : Time(startTime), IsActive(active) {}

void StopWatch::Tick(float seconds) {
  if (IsActive) Time += seconds;
}

// Changes nothing, so a reached interval tests true until the time is reset.
bool StopWatch::Check(float seconds) const { return seconds <= Time; }

void StopWatch::Reset() { Time = 0.0f; }

void StopWatch::Pause() { IsActive = false; }

void StopWatch::Resume() { IsActive = true; }

}  // namespace Implementations::Extensions
