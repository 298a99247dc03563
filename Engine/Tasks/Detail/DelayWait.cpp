#include "Engine/Tasks/Detail/DelayWait.h"

#include <utility>

#include "Engine/Time/Time.h"

namespace Engine::Detail {

namespace {
// Scaled and unscaled times are sums of float frame deltas: a wait of exactly
// N frames must not miss its frame by a rounding step.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

DelayWait::DelayWait(double delaySeconds, CancellationToken token, bool unscaled)
    : ScheduledWait(FramePhase::Update, std::move(token)), _delaySeconds(delaySeconds), _unscaled(unscaled) {}

double DelayWait::Now() const { return _unscaled ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart(); }

bool DelayWait::IsOverAtStart() { return !(_delaySeconds > 0.0); }

void DelayWait::OnStart() { _endTime = Now() + _delaySeconds; }

bool DelayWait::IsOver() { return Now() + kTimeTolerance >= _endTime; }

}  // namespace Engine::Detail
