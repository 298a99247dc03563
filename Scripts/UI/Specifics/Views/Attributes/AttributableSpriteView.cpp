/*
 * Splits showing a sprite into two steps: Show owns the image, and the virtual ReadSprite picks
 * the key. A derived view overrides only ReadSprite and inherits the write and the serialized
 * field.
 */
#include "UI/Specifics/Views/Attributes/AttributableSpriteView.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

std::string AttributableSpriteView::ReadSprite(const Fundamentals::IAttributable& attributable) const {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::SpriteAttribute>();
  if (!attribute) return {};
  const auto sprite = attribute->Value().lock();
  // An empty key stands for both a missing attribute and an expired sprite.
  return sprite ? sprite->Name() : std::string();
}

void AttributableSpriteView::Show(const Fundamentals::IAttributable& attributable) {
  // ReadSprite runs only when the image resolves.
  if (Engine::Image* image = _image.Get()) image->SetSprite(ReadSprite(attributable));
}

void AttributableSpriteView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_image", _image);
}

}  // namespace Implementations::UI
