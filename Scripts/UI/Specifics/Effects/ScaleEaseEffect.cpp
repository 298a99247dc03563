/*
 * Starts one fire-and-forget scale tween on a referenced rectangle when the component starts; the
 * rectangle, the end scale and the duration come from the content.
 */
#include "UI/Specifics/Effects/ScaleEaseEffect.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UI {

void ScaleEaseEffect::Start() {
  Engine::RectTransform* rect = _rectTransform.Get();
  // Without a rectangle there is nothing to scale, so no tween is made.
  if (rect == nullptr) return;
  // A tween ends itself; nothing is kept.
  Engine::Tweens::Scale(rect->GetTransform(), glm::vec3(_endScale), _duration)->SetEase(Engine::Ease::InOutSine);
}

void ScaleEaseEffect::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rectTransform", _rectTransform);
  archive.Field("_endScale", _endScale);
  archive.Field("_duration", _duration);
}

}  // namespace Implementations::UI
