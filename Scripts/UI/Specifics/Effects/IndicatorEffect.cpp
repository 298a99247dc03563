/*
 * Builds an endlessly looping sequence of jumps, a scale bounce and a pause. `SetTarget` or
 * `Awake` records the rest position, from which the jumps are computed and to which `StopEffect`
 * returns the target. Settings are read when `StartEffect` runs, so later changes show only after
 * a restart.
 */
#include "UI/Specifics/Effects/IndicatorEffect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI {

void IndicatorEffect::SetTarget(Engine::ComponentHandle<Engine::RectTransform> rect) {
  _targetRect = rect;
  // Call this while the target is at rest, because its position at this moment becomes the base of
  // the jumps.
  if (Engine::RectTransform* target = rect.Get()) _restPosition = target->AnchoredPosition();
}

void IndicatorEffect::Awake() {
  if (Engine::RectTransform* target = _targetRect.Get()) _restPosition = target->AnchoredPosition();
}

void IndicatorEffect::StartEffect() {
  if (_sequence && _sequence->IsActive()) _sequence->Kill();
  Engine::RectTransform* rect = _targetRect.Get();
  if (rect == nullptr) return;
  // The lambda holds a handle, not the raw pointer, so it can tell when the target no longer
  // exists.
  const Engine::ComponentHandle<Engine::RectTransform> handle = _targetRect;
  const glm::vec2 rest = _restPosition;
  // A zero or negative count still gives one jump.
  const int jumps = std::max(1, _jumpCount);
  const float power = _jumpPower;
  // Each jump is a parabola from the rest place up `power` and back.
  auto jump = Engine::Tweens::Float(
      [] { return 0.0f; },
      [handle, rest, jumps, power](float progress) {
        Engine::RectTransform* target = handle.Get();
        if (target == nullptr) return;
        // The whole part of phase numbers the jump and the fraction f is the place within it. With
        // 2 jumps and power 50, progress 0.25 gives f = 0.5 and lift 4 * 50 * 0.25 = 50; progress
        // 0.5 gives f = 0, back at rest.
        const float phase = progress * static_cast<float>(jumps);
        const float f = phase - std::floor(phase);
        const float lift = progress >= 1.0f ? 0.0f : 4.0f * power * f * (1.0f - f);
        target->SetAnchoredPosition({rest.x, rest.y + lift});
      },
      1.0f, _duration, rect);
  // The ease covers all jumps together, so early ones are quicker: of two jumps in 1 s, the first
  // takes about 0.29 s.
  jump->SetEase(Engine::Ease::OutQuad);
  _sequence = Engine::Tweens::CreateSequence();
  _sequence->Append(jump);
  _sequence->Append(Engine::Tweens::Scale(rect->GetTransform(), glm::vec3(_bounceScale), _bounceDuration));
  _sequence->Append(Engine::Tweens::Scale(rect->GetTransform(), glm::vec3(1.0f), _bounceDuration));
  _sequence->AppendInterval(_interval);
  // With the default settings one loop lasts 1 + 0.2 + 0.2 + 1 = 2.4 s.
  _sequence->SetLoops(-1);
}

void IndicatorEffect::StopEffect() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  // Killing the sequence can leave the target in mid-jump, so it is put back.
  if (Engine::RectTransform* rect = _targetRect.Get()) rect->SetAnchoredPosition(_restPosition);
}

void IndicatorEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_targetRect", _targetRect);
  archive.Field("_duration", _duration);
  archive.Field("_interval", _interval);
  archive.Field("_jumpCount", _jumpCount);
  archive.Field("_jumpPower", _jumpPower);
  archive.Field("_bounceScale", _bounceScale);
  archive.Field("_bounceDuration", _bounceDuration);
}

}  // namespace Implementations::UI
