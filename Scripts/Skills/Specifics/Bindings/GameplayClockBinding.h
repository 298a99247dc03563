#pragma once

#include "Skills/Basics/IGameplayClock.h"

namespace Implementations::Skills {

/// The level-up screen's view of the level clock: the process-wide `GameplayTimeTracker`.
class GameplayClockBinding : public IGameplayClock {
 public:
  void Pause() override;
  void Resume() override;
};

}  // namespace Implementations::Skills
