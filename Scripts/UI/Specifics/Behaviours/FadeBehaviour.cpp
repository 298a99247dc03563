/*
 * Runs a CanvasGroup alpha tween as an awaitable step that can be cut short. Execute and Interrupt
 * share _tween, through which an interrupt reaches a fade still in flight, and _isExecuted, which
 * turns later calls of either into no-ops once the step has ended.
 */
#include "UI/Specifics/Behaviours/FadeBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void FadeBehaviour::SetTarget(Engine::ComponentHandle<Engine::CanvasGroup> group, float startAlfa, float endAlfa,
                              float duration) {
  _canvasGroup = group;
  _startAlfa = startAlfa;
  _endAlfa = endAlfa;
  _duration = duration;
}

Engine::Task<> FadeBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Held until the coroutine ends, because members are used again after the await.
  const auto hold = KeepAlive();
  Engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) ThrowMissingTarget("FadeBehaviour", "_canvasGroup");
  group->SetAlpha(_startAlfa);
  std::shared_ptr<Engine::Tween> tween = Engine::Tweens::Fade(*group, _endAlfa, _duration);
  // Stored before the await so that Interrupt, called while this coroutine is suspended, finds the
  // tween to complete.
  _tween = tween;
  co_await tween->AwaitEnd(Engine::CancellationToken::None());
  tween->Kill();
  // Another run may have stored its own tween during the await; that one must stay reachable.
  if (_tween == tween) _tween.reset();
  _isExecuted = true;
}

void FadeBehaviour::Interrupt() {
  if (_isExecuted) return;
  if (_tween && _tween->IsPlaying()) {
    _tween->Complete();
  } else if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(_endAlfa);
  } else {
    ThrowMissingTarget("FadeBehaviour", "_canvasGroup");
  }
  _isExecuted = true;
}

void FadeBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_canvasGroup", _canvasGroup);
  archive.Field("_startAlfa", _startAlfa);
  archive.Field("_endAlfa", _endAlfa);
  archive.Field("_duration", _duration);
}

}  // namespace Implementations::UI
