/*
 * Supplies the name of an object's stat icon sprite, read from its statics attribute.
 */
#include "UI/Specifics/Views/Attributes/AttributableStatIconSpriteView.h"

#include "Fundamentals/Specifics/Attributes/StatIconSpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

std::string AttributableStatIconSpriteView::ReadSprite(const Fundamentals::IAttributable& attributable) const {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::StatIconSpriteAttribute>();
  if (!attribute) return {};
  // The sprite may no longer be alive, in which case lock() gives null and the name is empty.
  const auto sprite = attribute->Value().lock();
  return sprite ? sprite->Name() : std::string();
}

}  // namespace Implementations::UI
