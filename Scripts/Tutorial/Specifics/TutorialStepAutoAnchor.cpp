#include "Tutorial/Specifics/TutorialStepAutoAnchor.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

void TutorialStepAutoAnchor::Activate() {
  TutorialStepAnchor::Activate();
  if (_delay > 0.0f) CompleteAfter(Manager(), Id(), _delay).Forget();
  else Complete();
}

Engine::Task<> TutorialStepAutoAnchor::CompleteAfter(TutorialManager* manager, std::string stepId, float delaySeconds) {
  co_await Engine::Delay(delaySeconds, Engine::CancellationToken::None());
  if (manager) manager->CompleteTutorialStep(stepId);
}

void TutorialStepAutoAnchor::Serialize(Engine::JsonArchive& archive) {
  TutorialStepAnchor::Serialize(archive);
  archive.Field("_delay", _delay);
}

}  // namespace Implementations::Tutorial
