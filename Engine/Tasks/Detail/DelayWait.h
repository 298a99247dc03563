#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Detail/ScheduledWait.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine::Detail {

/// Waits until scaled or unscaled time has advanced by the delay; polled at update.
class DelayWait : public ScheduledWait {
 public:
  DelayWait(double delaySeconds, CancellationToken token, bool unscaled);

 protected:
  bool IsOver() override;
  bool IsOverAtStart() override;
  void OnStart() override;

 private:
  double Now() const;

  double _delaySeconds;
  bool _unscaled;
  double _endTime = 0.0;
};

}  // namespace Engine::Detail
