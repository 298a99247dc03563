/*
 * Fades a canvas group with one tween at a time. Opening and closing share `FadeTo` with the ends
 * swapped, and its task completes when the tween ends.
 */
#include "UI/Specifics/Effects/FadeInEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace Implementations::UI {

Engine::Task<> FadeInEffect::FadeTo(float from, float to, float seconds) {
  if (_tween && _tween->IsActive()) _tween->Kill();
  Engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) co_return;
  // A fade starts from its fixed end, not from the current alpha: closing at 0.5 during an opening
  // first jumps to 1.
  group->SetAlpha(from);
  std::shared_ptr<Engine::Tween> tween = Engine::Tweens::Fade(*group, to, seconds);
  tween->SetUnscaled();
  // The member lets other calls kill the tween, while the local keeps it for this await if a later
  // fade replaces `_tween`.
  _tween = tween;
  co_await tween->AwaitEnd(Engine::CancellationToken::None());
}

Engine::Task<> FadeInEffect::OpenEffect() { return FadeTo(0.0f, 1.0f, _duration); }

Engine::Task<> FadeInEffect::CloseEffect() { return FadeTo(1.0f, 0.0f, _closeDuration); }

void FadeInEffect::StopEffect() {
  // After a completed fade this changes nothing, so an opened group stays visible.
  if (!_tween || !_tween->IsActive()) return;
  _tween->Kill();
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void FadeInEffect::OnDisable() {
  StopEffect();
  if (_tween) _tween->Kill();
  // `StopEffect` returns early without an active tween, so the alpha is set here to hide a group
  // that was fully open.
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void FadeInEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_canvasGroup", _canvasGroup);
  archive.Field("_duration", _duration);
  archive.Field("_closeDuration", _closeDuration);
}

}  // namespace Implementations::UI
