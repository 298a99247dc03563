#pragma once

#include <memory>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Skills/Basics/IGachaReceiver.h"
#include "Skills/Basics/SkillInfo.h"

namespace Implementations::Skills {

/// The level-up screen as the draw uses it. Its pick protocol: hand the pick to the
/// receiver, resume the level clock, close, fire `OnLevelUpScreenClosed`, unpause the run.
class ILevelupScreen {
 public:
  virtual ~ILevelupScreen() = default;
  /// Opens the screen for one draw; it reports the pick to `receiver`. Waits of the
  /// screen's own end with `token`.
  virtual void Show(IGachaReceiver& receiver, Engine::CancellationToken token) = 0;
  /// Deals one card per record, in order.
  virtual void Initialize(const std::vector<std::shared_ptr<SkillInfo>>& selection) = 0;
};

}  // namespace Implementations::Skills
