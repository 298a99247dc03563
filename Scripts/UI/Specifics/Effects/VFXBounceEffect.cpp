/*
 * Plays an up move, a down move and then a particle restart as one sequence on a referenced
 * rectangle. A start reads the rest position from where the rectangle is, and a stop returns it
 * there only while the sequence is active.
 */
#include "UI/Specifics/Effects/VFXBounceEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI {

void VFXBounceEffect::StartEffect() {
  if (_tween && _tween->IsActive()) _tween->Kill();
  Engine::RectTransform* rect = _targetRect.Get();
  if (rect == nullptr) return;
  _restPosition = rect->AnchoredPosition();
  // With a rest y of 10 and a height of 1.2 the peak is at y 11.2.
  auto up = Engine::Tweens::AnchorMove(*rect, _restPosition + glm::vec2(0.0f, _bounceHeight), _duration);
  up->SetEase(Engine::Ease::OutQuad);
  auto down = Engine::Tweens::AnchorMove(*rect, _restPosition, _duration);
  down->SetEase(Engine::Ease::InBounce);
  // The callback holds a handle and looks the particle system up when the bounce lands; if it is
  // gone, the restart is skipped.
  const Engine::ComponentHandle<Engine::ParticleSystem> particles = _particleSystem;
  _tween = Engine::Tweens::CreateSequence();
  _tween->Append(up).Append(down).AppendCallback([particles] {
    Engine::ParticleSystem* system = particles.Get();
    if (system == nullptr) return;
    if (system->IsPlaying()) system->StopEmitting();
    system->Play();
  });
}

void VFXBounceEffect::StopEffect() {
  // Once the sequence is no longer active, neither the particles nor the position are touched.
  if (!_tween || !_tween->IsActive()) return;
  _tween->Kill();
  if (Engine::ParticleSystem* system = _particleSystem.Get()) system->StopEmitting();
  if (Engine::RectTransform* rect = _targetRect.Get()) rect->SetAnchoredPosition(_restPosition);
}

void VFXBounceEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_particleSystem", _particleSystem);
  archive.Field("_targetRect", _targetRect);
  archive.Field("_bounceHeight", _bounceHeight);
  archive.Field("_duration", _duration);
}

}  // namespace Implementations::UI
