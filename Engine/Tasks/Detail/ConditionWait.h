#pragma once

#include <functional>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Detail/ScheduledWait.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine::Detail {

/// Waits until a predicate holds; checked at the start, then polled at update.
class ConditionWait : public ScheduledWait {
 public:
  ConditionWait(std::function<bool()> predicate, CancellationToken token);

 protected:
  bool IsOver() override;
  bool IsOverAtStart() override;

 private:
  std::function<bool()> _predicate;
};

}  // namespace Engine::Detail
