/*
 * Tests the data's runtime class against one known shape after another and builds an item from the
 * first that matches, so the order of the tests decides for data that fits several.
 */
#include "Converters/Specifics/ItemConvertor.h"

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Converters {

std::shared_ptr<Fundamentals::IData> ItemConvertor::Convert(const std::shared_ptr<Fundamentals::IData>& data) {
  // The result shares the source object here, so a change to one is seen through the other.
  if (std::dynamic_pointer_cast<Items::Item>(data)) return data;
  if (const auto* container = dynamic_cast<const Fundamentals::IAttributable*>(data.get())) {
    auto id = container->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
    auto amount = container->GetAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>();
    // Missing attributes do not stop the conversion: a container with id "gold" and no amount
    // gives an item of "gold" with amount 0.
    return std::make_shared<Items::Item>(id ? id->Value() : std::string(), amount ? amount->Value() : 0);
  }
  if (const auto* reward = dynamic_cast<const Rewards::ItemReward*>(data.get()))
    return std::make_shared<Items::Item>(reward->ItemId(), reward->Amount());
  if (const auto* price = dynamic_cast<const Purchases::ItemPrice*>(data.get()))
    return std::make_shared<Items::Item>(price->ItemId(), price->Amount());
  // Null data ends here too, as each cast of it fails.
  return nullptr;
}

}  // namespace Implementations::Converters
