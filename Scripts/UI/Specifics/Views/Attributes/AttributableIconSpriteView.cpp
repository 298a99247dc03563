/*
 * Changes only which attribute the sprite key comes from; the base class's Show calls this and
 * fills the image.
 */
#include "UI/Specifics/Views/Attributes/AttributableIconSpriteView.h"

#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

std::string AttributableIconSpriteView::ReadSprite(const Fundamentals::IAttributable& attributable) const {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IconSpriteAttribute>();
  if (!attribute) return {};
  // Locking keeps the sprite alive while its name is read, and gives null if it has gone.
  const auto sprite = attribute->Value().lock();
  return sprite ? sprite->Name() : std::string();
}

}  // namespace Implementations::UI
