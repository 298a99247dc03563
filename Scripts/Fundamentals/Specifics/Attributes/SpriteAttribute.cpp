/*
 * Stores a sprite and announces it, without comparing it to the held one.
 */
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"

namespace Implementations::Fundamentals {

void SpriteAttribute::SetValue(AssetReference<Sprite> value) {
  _value = std::move(value);
  RaiseValueChanged();
}

}  // namespace Implementations::Fundamentals
