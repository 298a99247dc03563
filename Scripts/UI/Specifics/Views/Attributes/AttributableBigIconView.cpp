/*
 * Copies the name of an item's big icon to an image. It derives from AttributableView directly, so
 * it does the lookup and the write in one Show.
 */
#include "UI/Specifics/Views/Attributes/AttributableBigIconView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Fundamentals/Specifics/Attributes/BigIconAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

void AttributableBigIconView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::BigIconAttribute>();
  // A missing attribute and an expired weak reference both end as null here.
  const auto sprite = attribute ? attribute->Value().lock() : nullptr;
  // The empty key is set too, so a previous item's icon is replaced.
  if (Engine::Image* image = _image.Get()) image->SetSprite(sprite ? sprite->Name() : std::string());
}

void AttributableBigIconView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_image", _image);
}

}  // namespace Implementations::UI
