/*
 * Fires one authored scene event when a step begins and another when it ends.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSceneEvent.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepSceneEvent::Activate() {
  // An event without calls is left alone, so content may fill just one of the two.
  if (!_activateEvent.Empty()) _activateEvent.Invoke();
}

void TutorialStepSceneEvent::Deactivate() {
  if (!_deactivateEvent.Empty()) _deactivateEvent.Invoke();
}

void TutorialStepSceneEvent::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_activateEvent", _activateEvent);
  archive.Field("_deactivateEvent", _deactivateEvent);
}

}  // namespace Implementations::Tutorial
