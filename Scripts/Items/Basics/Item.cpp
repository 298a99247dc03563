/*
 * Builds items out of tagged attributes and reads them back by tag and attribute type. The
 * constructors differ in where the data id comes from; each then adds a fresh unique id, an amount
 * and level 1. The readers look the attribute up on every call and fall back to an empty text or
 * 0, so an item that lacks one can still be read.
 */
#include "Items/Basics/Item.h"

#include <limits>

#include "Engine/Core/Guid.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"

namespace Implementations::Items {
namespace {

using Fundamentals::DynamicsTag;
using Fundamentals::IdAttribute;
using Fundamentals::StaticsTag;

// The limits are opened to the whole of int before the value is set, so an amount of 0 or below is
// within range when it arrives.
std::shared_ptr<AmountAttribute> MakeAmount(int amount) {
  auto attribute = std::make_shared<AmountAttribute>();
  attribute->SetMinValue(std::numeric_limits<int>::min());
  attribute->SetMaxValue(std::numeric_limits<int>::max());
  attribute->SetValue(amount, true);
  return attribute;
}

}  // namespace

Item::Item(std::string id, int amount) {
  AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(std::move(id)));
  AddAttribute<DynamicsTag, UniqueIdAttribute>(nullptr, std::make_shared<UniqueIdAttribute>(Engine::NewUniqueGuid()));
  AddAttribute<DynamicsTag, AmountAttribute>(nullptr, MakeAmount(amount));
  AddAttribute<DynamicsTag, Fundamentals::LevelAttribute>(nullptr, std::make_shared<Fundamentals::LevelAttribute>(1));
}

Item::Item(const Fundamentals::IData* data, int amount) {
  // The cast gives null for null data and for data that is not attributable. Such an item gets no
  // IdAttribute at all, and DataId() then returns an empty text.
  if (const auto* container = dynamic_cast<const Fundamentals::IAttributable*>(data))
    if (auto id = container->GetAttribute<StaticsTag, IdAttribute>())
      AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(id->Value()));
  AddAttribute<DynamicsTag, UniqueIdAttribute>(nullptr, std::make_shared<UniqueIdAttribute>(Engine::NewUniqueGuid()));
  AddAttribute<DynamicsTag, AmountAttribute>(nullptr, MakeAmount(amount));
  AddAttribute<DynamicsTag, Fundamentals::LevelAttribute>(nullptr, std::make_shared<Fundamentals::LevelAttribute>(1));
}

// The base starts empty instead of copying the source, so nothing but the id carries over: from an
// item of level 5 and amount 3, passing amount 1 gives a level 1 item with amount 1 and its own
// unique id.
Item::Item(const Item& item, int amount) : Registered() {
  if (auto id = item.GetAttribute<StaticsTag, IdAttribute>())
    AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(id->Value()));
  AddAttribute<DynamicsTag, AmountAttribute>(nullptr, MakeAmount(amount));
  AddAttribute<DynamicsTag, UniqueIdAttribute>(nullptr, std::make_shared<UniqueIdAttribute>(Engine::NewUniqueGuid()));
  AddAttribute<DynamicsTag, Fundamentals::LevelAttribute>(nullptr, std::make_shared<Fundamentals::LevelAttribute>(1));
}

std::string Item::DataId() const {
  auto id = GetAttribute<StaticsTag, IdAttribute>();
  return id ? id->Value() : std::string();
}

std::string Item::UniqueId() const {
  auto id = GetAttribute<DynamicsTag, UniqueIdAttribute>();
  return id ? id->Value() : std::string();
}

int Item::Amount() const {
  auto amount = GetAttribute<DynamicsTag, AmountAttribute>();
  return amount ? amount->Value() : 0;
}

std::shared_ptr<AmountAttribute> Item::GetAmountAttribute() const { return GetAttribute<DynamicsTag, AmountAttribute>(); }

std::string Item::ToString() const {
  // Taken from the attribute and not from Amount(), so a missing amount ends the text with a space
  // instead of showing 0.
  auto amount = GetAmountAttribute();
  return "Item: " + DataId() + " " + UniqueId() + " " + (amount ? std::to_string(amount->Value()) : std::string());
}

}  // namespace Implementations::Items
