/*
 * Turns an activation into a completed step, either on the spot or after a cancellable wait. The
 * wait runs as a detached coroutine on its own copies of the manager pointer, step id and delay,
 * so it never touches the anchor. The token from _wait is the link back: re-activation,
 * unregistering and destruction all cancel through it.
 */
#include "Tutorial/Specifics/TutorialStepAutoAnchor.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

TutorialStepAutoAnchor::~TutorialStepAutoAnchor() { _wait.Cancel(); }

void TutorialStepAutoAnchor::Activate() {
  TutorialStepAnchor::Activate();
  if (_delay > 0.0f) {
    // Cancelled before the source is replaced, since afterwards nothing here could reach the
    // earlier wait.
    _wait.Cancel();
    _wait = Engine::CancellationSource();
    CompleteAfter(Manager(), Id(), _delay, _wait.Token()).Forget();
  } else {
    Complete();
  }
}

void TutorialStepAutoAnchor::OnUnregistering() { _wait.Cancel(); }

Engine::Task<> TutorialStepAutoAnchor::CompleteAfter(TutorialManager* manager, std::string stepId, float delaySeconds,
                                                    Engine::CancellationToken token) {
  try {
    co_await Engine::Delay(delaySeconds, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  if (manager) manager->CompleteTutorialStep(stepId);
}

void TutorialStepAutoAnchor::Serialize(Engine::JsonArchive& archive) {
  TutorialStepAnchor::Serialize(archive);
  archive.Field("_delay", _delay);
}

}  // namespace Implementations::Tutorial
