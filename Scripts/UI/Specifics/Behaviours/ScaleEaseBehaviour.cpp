/*
 * Tweens a LayoutElement's preferred width as an awaitable step. Execute keeps the running tween
 * in _tween so that Interrupt can finish it early, and both set _isExecuted at their end, after
 * which neither acts again.
 */
#include "UI/Specifics/Behaviours/ScaleEaseBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/LayoutElement.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void ScaleEaseBehaviour::SetTarget(Engine::ComponentHandle<Engine::LayoutElement> element, float startScale,
                                   float endScale, float duration) {
  _layoutElement = element;
  _startScale = startScale;
  _endScale = endScale;
  _duration = duration;
}

Engine::Task<> ScaleEaseBehaviour::Execute() {
  if (_isExecuted) co_return;
  const auto hold = KeepAlive();
  Engine::LayoutElement* element = _layoutElement.Get();
  if (element == nullptr) ThrowMissingTarget("ScaleEaseBehaviour", "_layoutElement");
  // Copied into the callbacks so that they depend on neither this behaviour nor a raw pointer, and
  // look the element up on each call.
  const Engine::ComponentHandle<Engine::LayoutElement> handle = _layoutElement;
  // The start is the current width, not _startScale: from 80 with _endScale 120 it runs 80 to 120.
  // If the element goes away midway, the getter yields 0 and the setter skips its write.
  std::shared_ptr<Engine::Tween> tween = Engine::Tweens::Float(
      [handle] { return handle.Get() ? handle.Get()->PreferredSize(Engine::Axis::Horizontal) : 0.0f; },
      [handle](float width) {
        if (Engine::LayoutElement* target = handle.Get()) target->SetPreferredWidth(width);
      },
      _endScale, _duration, element);
  tween->SetEase(Engine::Ease::InOutSine);
  _tween = tween;
  co_await tween->AwaitEnd(Engine::CancellationToken::None());
  tween->Kill();
  // Leaves the field alone if another run replaced the tween during the await.
  if (_tween == tween) _tween.reset();
  _isExecuted = true;
}

void ScaleEaseBehaviour::Interrupt() {
  if (_isExecuted) return;
  if (_tween && _tween->IsPlaying()) {
    _tween->Complete();
  } else if (Engine::LayoutElement* element = _layoutElement.Get()) {
    // With no tween playing, the width goes to the start value, whereas completing a tween lands
    // on _endScale.
    element->SetPreferredWidth(_startScale);
  } else {
    ThrowMissingTarget("ScaleEaseBehaviour", "_layoutElement");
  }
  _isExecuted = true;
}

void ScaleEaseBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_layoutElement", _layoutElement);
  archive.Field("_startScale", _startScale);
  archive.Field("_endScale", _endScale);
  archive.Field("_duration", _duration);
}

}  // namespace Implementations::UI
