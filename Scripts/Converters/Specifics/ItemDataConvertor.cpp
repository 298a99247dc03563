/*
 * Reduces the source to an item id, then asks the items manager for the definition under that id.
 * Only this last step needs the injected manager; data that is already a definition passes through
 * without it.
 */
#include "Converters/Specifics/ItemDataConvertor.h"

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsManager.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Converters {

std::shared_ptr<Fundamentals::IData> ItemDataConvertor::Convert(const std::shared_ptr<Fundamentals::IData>& data) {
  if (std::dynamic_pointer_cast<Items::ItemData>(data)) return data;
  std::string id;
  if (const auto* container = dynamic_cast<const Fundamentals::IAttributable*>(data.get())) {
    auto attribute = container->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
    // A container without an id attribute still goes on to the lookup, with an empty id.
    id = attribute ? attribute->Value() : std::string();
  } else if (const auto* reward = dynamic_cast<const Rewards::ItemReward*>(data.get())) {
    id = reward->ItemId();
  } else if (const auto* price = dynamic_cast<const Purchases::ItemPrice*>(data.get())) {
    id = price->ItemId();
  } else {
    // Unknown classes and null data leave here, before any lookup.
    return nullptr;
  }
  return _itemsManager ? _itemsManager->GetItemData(id) : nullptr;
}

}  // namespace Implementations::Converters
