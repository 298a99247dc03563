/*
 * Keeps a dropped item on the pickup as attributes and shows it as label text. `SetReward` writes
 * the item id and the amount under the parameters tag, and the two getters read the same
 * attributes back, so there is no second copy to keep in step.
 */
#include "Levels/Specifics/Drops/GameplayDrop.h"

#include <limits>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemData.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Levels {

void GameplayDrop::SetReward(const Rewards::ItemReward& itemReward) {
  // Reuses an attribute already present, so a reused pickup has its old item replaced.
  Fundamentals::GetOrAddAttribute<Gameplay::ParametersTag, Items::ItemAttribute>(*this)->SetValue(itemReward.ItemId());
  // Looked up before adding, to tell an authored amount, whose bounds stay in force, from one
  // created here.
  auto amount = GetAttribute<Gameplay::ParametersTag, Items::AmountAttribute>();
  if (!amount) {
    // An unauthored amount takes any non-negative count.
    amount = Fundamentals::GetOrAddAttribute<Gameplay::ParametersTag, Items::AmountAttribute>(*this);
    amount->SetMaxValue(std::numeric_limits<int>::max());
  }
  amount->SetValue(itemReward.Amount());

  // The id stays as the name when there is no items manager, item data, name attribute or
  // non-empty name.
  std::string name = itemReward.ItemId();
  if (_itemsManager != nullptr)
    if (const auto data = _itemsManager->GetItemData(itemReward.ItemId()))
      if (const auto shown = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>())
        if (!shown->Value().empty()) name = shown->Value();
  // Reads the amount back from the attribute, so the label agrees with `Amount()`. A name of Gem
  // and an amount of 3 give "Gem x3".
  if (Engine::TextLabel* label = _label.Get()) label->SetText(name + " x" + std::to_string(amount->Value()));
}

std::string GameplayDrop::ItemId() const {
  const auto item = GetAttribute<Gameplay::ParametersTag, Items::ItemAttribute>();
  return item ? item->Value() : std::string();
}

int GameplayDrop::Amount() const {
  const auto amount = GetAttribute<Gameplay::ParametersTag, Items::AmountAttribute>();
  return amount ? amount->Value() : 0;
}

void GameplayDrop::Serialize(Engine::JsonArchive& archive) {
  AttributableSceneObject::Serialize(archive);
  archive.Field("_label", _label);
}

}  // namespace Implementations::Levels
