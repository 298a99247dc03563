/*
 * Supplies only the sprite key; the inherited Show calls this override and writes the result to
 * the image.
 */
#include "UI/Specifics/Views/Attributes/AttributableBackgroundSpriteView.h"

#include "Fundamentals/Specifics/Attributes/BackgroundSpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

std::string AttributableBackgroundSpriteView::ReadSprite(const Fundamentals::IAttributable& attributable) const {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::BackgroundSpriteAttribute>();
  if (!attribute) return {};
  // The attribute's reference is weak, so a sprite that is gone gives the same empty key as no
  // attribute.
  const auto sprite = attribute->Value().lock();
  return sprite ? sprite->Name() : std::string();
}

}  // namespace Implementations::UI
