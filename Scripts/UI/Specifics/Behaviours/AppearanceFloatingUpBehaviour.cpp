/*
 * Runs a one-shot float of a UI rectangle: activate, place at the start height, tween to the end
 * height, deactivate. `Execute` waits on the tween kept in `_tween`, and `Interrupt` uses that
 * same tween to end the wait early. `_isExecuted` makes later calls of either do nothing.
 */
#include "UI/Specifics/Behaviours/AppearanceFloatingUpBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void AppearanceFloatingUpBehaviour::SetTarget(Engine::ComponentHandle<Engine::RectTransform> rect, float startY,
                                              float endY, float duration) {
  _rectTransform = rect;
  _startYPosition = startY;
  _endYPosition = endY;
  _duration = duration;
}

Engine::Task<> AppearanceFloatingUpBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Held across the wait below, so this object outlives the tween even if its owner lets go of it.
  const auto hold = KeepAlive();
  Engine::RectTransform* rect = _rectTransform.Get();
  if (rect == nullptr) ThrowMissingTarget("AppearanceFloatingUpBehaviour", "_rectTransform");
  rect->GetGameObject().SetActive(true);
  // Only y is animated. With x at 40, a start of 0 and an end of 100, the target moves from (40,
  // 0) to (40, 100).
  const float x = rect->AnchoredPosition().x;
  rect->SetAnchoredPosition({x, _startYPosition});
  std::shared_ptr<Engine::Tween> tween = Engine::Tweens::AnchorMove(*rect, {x, _endYPosition}, _duration);
  tween->SetEase(Engine::Ease::InOutSine);
  _tween = tween;
  co_await tween->AwaitEnd(Engine::CancellationToken::None());
  tween->Kill();
  // Cleared only if it is still this run's tween, so a newer one is not dropped.
  if (_tween == tween) _tween.reset();
  // Looked up again because the target may have been destroyed during the wait.
  if (Engine::RectTransform* still = _rectTransform.Get()) still->GetGameObject().SetActive(false);
  _isExecuted = true;
}

void AppearanceFloatingUpBehaviour::Interrupt() {
  if (_isExecuted) return;
  if (_tween && _tween->IsPlaying()) {
    _tween->Complete();
  } else if (Engine::RectTransform* rect = _rectTransform.Get()) {
    // Nothing is playing, so no run will hide the target later.
    rect->GetGameObject().SetActive(false);
  } else {
    ThrowMissingTarget("AppearanceFloatingUpBehaviour", "_rectTransform");
  }
  _isExecuted = true;
}

void AppearanceFloatingUpBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rectTransform", _rectTransform);
  archive.Field("_startYPosition", _startYPosition);
  archive.Field("_endYPosition", _endYPosition);
  archive.Field("_duration", _duration);
}

}  // namespace Implementations::UI
