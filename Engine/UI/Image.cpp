/*
 * Keeps an image's fill amount within 0 to 1, both when it is set and after it passes through the
 * archive.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
  // NaN needs its own test because std::clamp would return it unchanged.
  UiRevision::Assign(_fillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

void Image::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  Graphic::Serialize(archive);
  archive.Field("_sprite", _sprite);
  archive.Field("_type", _type);
  archive.Field("_fillMethod", _fillMethod);
  archive.Field("_fillAmount", _fillAmount);
  archive.Field("_border", _border);
  SetFillAmount(_fillAmount);
}

}  // namespace Engine
