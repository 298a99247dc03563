#pragma once

#include <functional>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Detail/ConditionWait.h"
#include "Engine/Tasks/Detail/DelayWait.h"
#include "Engine/Tasks/Detail/FrameWait.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

// The waits a task awaits. Each takes the cancellation token of its owner:
// cancelling it resumes the task at once with `OperationCanceled` thrown at the
// wait, and a token already cancelled ends the wait without suspending. Waits
// need a running frame loop; awaiting one without a loop fails the task.

/// Resumes at `phase` of a later frame; for `FramePhase::FixedStep`, at the next fixed step.
inline Detail::FrameWait NextFrame(FramePhase phase, CancellationToken token) { return {phase, std::move(token)}; }

/// Resumes at the update of the frame in which `delaySeconds` of scaled (or, with
/// `unscaled`, unscaled) time have passed; scaled waits stand still at time scale 0.
/// A delay of zero or less ends at once.
inline Detail::DelayWait Delay(double delaySeconds, CancellationToken token, bool unscaled = false) {
  return {delaySeconds, std::move(token), unscaled};
}

/// Ends at once when `predicate` holds, else resumes at the first update at which it does.
/// A predicate that throws fails the waiting task.
inline Detail::ConditionWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  return {std::move(predicate), std::move(token)};
}

}  // namespace Engine
