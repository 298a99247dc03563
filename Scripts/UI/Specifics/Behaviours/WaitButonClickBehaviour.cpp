/*
 * Suspends a coroutine until the button's pointer-up event fires or `Interrupt` stands in for it.
 * Both paths go through `Clicked`, which sets the flag that `Execute` waits on and drops the
 * subscription.
 */
#include "UI/Specifics/Behaviours/WaitButonClickBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "UI/Basics/BehaviourLists.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::UI {

WaitButonClickBehaviour::~WaitButonClickBehaviour() { StopListening(); }

Engine::Task<> WaitButonClickBehaviour::Execute() {
  if (_isExecuted) co_return;
  // The wait reads `this` after suspending, so the step has to live until the coroutine ends.
  const auto hold = KeepAlive();
  Button* button = _button.Get();
  if (button == nullptr) ThrowMissingTarget("WaitButonClickBehaviour", "_button");
  _isClicked = false;
  StopListening();
  // Remembers which button the token came from, so a later `SetButton` cannot send the unsubscribe
  // to another one.
  _listened = _button;
  _upToken = button->OnPointerUp.Subscribe([this] { Clicked(); });
  co_await Engine::WaitUntil([this] { return _isClicked; }, Engine::CancellationToken::None());
  _isExecuted = true;
}

void WaitButonClickBehaviour::Interrupt() {
  // Interrupting before `Execute` also counts: a later `Execute` then returns without waiting.
  if (_isExecuted) return;
  Clicked();
  _isExecuted = true;
}

void WaitButonClickBehaviour::Clicked() {
  if (_isClicked) return;
  _isClicked = true;
  StopListening();
}

void WaitButonClickBehaviour::StopListening() {
  if (Button* button = _listened.Get()) button->OnPointerUp.Unsubscribe(_upToken);
  _listened = {};
}

void WaitButonClickBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_button", _button); }

}  // namespace Implementations::UI
