/*
 * Scales a graphic's own alpha by that of its canvas groups: 0.5 under a group alpha of 0.5 gives
 * 0.25.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

void Graphic::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_color", _color);
  archive.Field("_raycastTarget", _raycastTarget);
}

}  // namespace Engine
