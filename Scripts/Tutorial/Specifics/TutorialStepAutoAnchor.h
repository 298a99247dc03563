#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Implementations::Tutorial {

/// Completes its step `_delay` seconds of scaled game time after it was activated, or at
/// once, inside the activation, when the delay is 0 or less. The wait always runs to its
/// end and then completes the step id it was started for (ignored when no longer current).
/// Content: the anchor's fields and "_delay" (seconds).
class TutorialStepAutoAnchor final : public TutorialStepAnchor {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepAutoAnchor, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepAutoAnchor, TutorialStepAnchor>;

  void SetDelay(float delaySeconds) { _delay = delaySeconds; }
  void Activate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  static Engine::Task<> CompleteAfter(TutorialManager* manager, std::string stepId, float delaySeconds);

  float _delay = 0.0f;
};

}  // namespace Implementations::Tutorial
