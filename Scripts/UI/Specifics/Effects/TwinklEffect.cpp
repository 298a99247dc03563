/*
 * Runs one yoyo colour tween on an image and puts the remembered colour back when it stops.
 * `_restColor`, read in Awake or SetImage, is both the start of a run and the colour restored.
 */
#include "UI/Specifics/Effects/TwinklEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"

namespace Implementations::UI {

void TwinklEffect::SetImage(Engine::ComponentHandle<Engine::Image> image) {
  _uiElement = image;
  if (Engine::Image* target = image.Get()) _restColor = target->Color();
}

void TwinklEffect::Awake() {
  if (Engine::Image* target = _uiElement.Get()) _restColor = target->Color();
}

bool TwinklEffect::IsTwinkling() const { return _tween && _tween->IsActive(); }

void TwinklEffect::StartEffect() {
  if (_tween) _tween->Kill();
  Engine::Image* image = _uiElement.Get();
  if (image == nullptr) return;
  // A run cut short can leave the image at an in-between colour, so the new one begins from the
  // rest colour.
  image->SetColor(_restColor);
  _tween = Engine::Tweens::Color(*image, _targetColor, _duration);
  _tween->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo).SetUnscaled();
}

void TwinklEffect::StopEffect() {
  if (_tween) _tween->Kill();
  _tween.reset();
  // Done even if no tween was running, so a stop overwrites a colour set from elsewhere.
  if (Engine::Image* image = _uiElement.Get()) image->SetColor(_restColor);
}

void TwinklEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_uiElement", _uiElement);
  archive.Field("_duration", _duration);
  archive.Field("_targetColor", _targetColor);
}

}  // namespace Implementations::UI
