#include "Engine/Tasks/Detail/FrameWait.h"

#include <utility>

#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace Engine::Detail {

FrameWait::FrameWait(FramePhase phase, CancellationToken token)
    : ScheduledWait(phase, std::move(token)), _fixedStep(phase == FramePhase::FixedStep) {}

void FrameWait::OnStart() {
  // Between frames the frame count already names the next frame to run.
  const FrameLoop* loop = FrameLoop::Current();
  _resumeFrame = Time::FrameCount() + (loop != nullptr && loop->IsRunningFrame() ? 1 : 0);
  _startFixedTime = Time::FixedTime();
}

bool FrameWait::IsOver() {
  // Fixed steps count by their own clock: several may run in one frame, or none.
  if (_fixedStep) return Time::FixedTime() > _startFixedTime;
  return Time::FrameCount() >= _resumeFrame;
}

}  // namespace Engine::Detail
