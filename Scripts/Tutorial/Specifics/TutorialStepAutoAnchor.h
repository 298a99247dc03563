#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Implementations::Tutorial {

/// Completes its step `_delay` seconds of scaled game time after it was activated, or at
/// once, inside the activation, when the delay is 0 or less. The wait ends with the step id
/// it was started for (ignored when no longer current); an anchor disabled or unloaded
/// drops its wait, so a step it left is never completed later (if its step is still current
/// when it is enabled again, the wait starts over).
/// Content: the anchor's fields and "_delay" (seconds).
class TutorialStepAutoAnchor final : public Engine::Registered<TutorialStepAutoAnchor, TutorialStepAnchor> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepAutoAnchor, Game";

  ~TutorialStepAutoAnchor() override;

  void SetDelay(float delaySeconds) { _delay = delaySeconds; }
  void Activate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnUnregistering() override;

 private:
  static Engine::Task<> CompleteAfter(TutorialManager* manager, std::string stepId, float delaySeconds,
                                      Engine::CancellationToken token);

  float _delay = 0.0f;
  Engine::CancellationSource _wait;
};

}  // namespace Implementations::Tutorial
