#include "Engine/UI/Graphic.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

void Graphic::Serialize(JsonArchive& archive) {
  archive.Field("_color", _color);
  archive.Field("_raycastTarget", _raycastTarget);
}

}  // namespace Engine
