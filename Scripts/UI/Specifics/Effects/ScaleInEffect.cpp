/*
 * Opening and closing share one coroutine that sets the scale to its start value, tweens it to the
 * end value and finishes when the tween ends. `_tween` keeps the latest tween so that the next
 * scale, a stop or a disable can kill it.
 */
#include "UI/Specifics/Effects/ScaleInEffect.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI {

Engine::Task<> ScaleInEffect::ScaleTo(float from, float to, float seconds, bool bounce) {
  if (_tween && _tween->IsActive()) _tween->Kill();
  Engine::Transform& transform = GetTransform();
  Engine::RectTransform::SetLocalScaleOf(transform, glm::vec3(from));
  std::shared_ptr<Engine::Tween> tween = Engine::Tweens::Scale(transform, glm::vec3(to), seconds);
  tween->SetUnscaled();
  if (bounce) tween->SetEase(Engine::Ease::OutBounce);
  _tween = tween;
  // Awaits through the local pointer, because a later ScaleTo can replace `_tween` while this
  // coroutine is suspended.
  co_await tween->AwaitEnd(Engine::CancellationToken::None());
}

Engine::Task<> ScaleInEffect::OpenEffect() { return ScaleTo(_startScale, 1.0f, _duration, true); }

Engine::Task<> ScaleInEffect::CloseEffect() { return ScaleTo(1.0f, _startScale, _closeDuration, false); }

void ScaleInEffect::StopEffect() {
  if (!_tween || !_tween->IsActive()) return;
  _tween->Kill();
  Engine::RectTransform::SetLocalScaleOf(GetTransform(), glm::vec3(_startScale));
}

void ScaleInEffect::OnDisable() {
  StopEffect();
  // StopEffect returns early when no tween is active, so the scale is set again below; a finished
  // open would otherwise stay at 1.
  if (_tween) _tween->Kill();
  Engine::RectTransform::SetLocalScaleOf(GetTransform(), glm::vec3(_startScale));
}

void ScaleInEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_startScale", _startScale);
  archive.Field("_duration", _duration);
  archive.Field("_closeDuration", _closeDuration);
}

}  // namespace Implementations::UI
