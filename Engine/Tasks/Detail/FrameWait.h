#pragma once

#include <cstdint>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Detail/ScheduledWait.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine::Detail {

/// Waits for the given phase of a later frame (for the fixed step: a later step).
class FrameWait : public ScheduledWait {
 public:
  FrameWait(FramePhase phase, CancellationToken token);

 protected:
  bool IsOver() override;
  void OnStart() override;

 private:
  bool _fixedStep;
  std::uint64_t _resumeFrame = 0;
  double _startFixedTime = 0.0;
};

}  // namespace Engine::Detail
