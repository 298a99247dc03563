#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Tutorial {

/// One piece of a step's staging, held in an anchor's list: `Activate` when the step
/// becomes current, `Deactivate` when it completes. `Release` runs instead of
/// `Deactivate` when the anchor is disabled or unloaded while its step is still current, so
/// nothing a step set up (a stopped time scale, a hidden object, a borrowed parent) outlives
/// it: by default it is `Deactivate`; behaviours with pending work drop it there as well.
class ITutorialStepBehavior {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.ITutorialStepBehavior, Game";
  using RegisteredBases = Engine::BasesOf<ITutorialStepBehavior>;

  virtual ~ITutorialStepBehavior() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void Release() { Deactivate(); }
};

}  // namespace Implementations::Tutorial
