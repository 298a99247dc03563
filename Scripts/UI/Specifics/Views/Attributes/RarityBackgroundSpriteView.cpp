/*
 * Picks a background sprite by the class of an object's rarity.
 */
#include "UI/Specifics/Views/Attributes/RarityBackgroundSpriteView.h"

#include <typeinfo>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::UI {

std::string RarityBackgroundSpriteView::ReadSprite(const Fundamentals::IAttributable& attributable) const {
  const auto rarity = attributable.GetAttribute<Fundamentals::StaticsTag, Items::RarityAttribute>();
  if (!rarity) return {};
  // Compares the dynamic class of each key with that of the rarity, not their values or addresses.
  // Entries with a null key are skipped, and the first match wins.
  for (const auto& [key, sprite] : _sprites)
    if (key && typeid(*key) == typeid(*rarity)) return sprite;
  return {};
}

void RarityBackgroundSpriteView::Serialize(Engine::JsonArchive& archive) {
  AttributableSpriteView::Serialize(archive);
  archive.PairsField("_sprites", _sprites);
}

}  // namespace Implementations::UI
