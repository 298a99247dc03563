/*
 * Reads an upgrade record's fields from its attributes under `StaticsTag`, looking them up anew on
 * each call. A missing attribute gives an empty id, zero or null instead of an error, so callers
 * must test a price for null before using it.
 */
#include "Gear/Basics/UpgradeData.h"

#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"

namespace Implementations::Gear {
namespace {

// The attribute holds a general `IPrice`, and the cast narrows it to the kind with an amount and a
// step. A missing attribute, a null price and a price of another class all end as null.
template <class TPrice>
std::shared_ptr<Purchases::UpgradePrice> PriceOf(const UpgradeData& data) {
  const auto attribute = data.GetAttribute<Fundamentals::StaticsTag, TPrice>();
  return attribute ? std::dynamic_pointer_cast<Purchases::UpgradePrice>(attribute->Value()) : nullptr;
}

}  // namespace

std::string UpgradeData::ItemId() const {
  const auto item = GetAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>();
  return item ? item->Value() : std::string();
}

int UpgradeData::MaxLevel() const {
  const auto level = GetAttribute<Fundamentals::StaticsTag, Fundamentals::MaxLevelAttribute>();
  return level ? level->Value() : 0;
}

float UpgradeData::StatsModifier() const {
  const auto modifier = GetAttribute<Fundamentals::StaticsTag, Equipments::PlayerStatsModifierAttribute>();
  return modifier ? modifier->Value() : 0.0f;
}

std::shared_ptr<Purchases::UpgradePrice> UpgradeData::ScrollPrice() const { return PriceOf<ScrollsPriceAttribute>(*this); }
std::shared_ptr<Purchases::UpgradePrice> UpgradeData::SoftPrice() const { return PriceOf<SoftPriceAttribute>(*this); }

}  // namespace Implementations::Gear
