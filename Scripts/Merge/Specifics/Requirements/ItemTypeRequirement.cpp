/*
 * Judges an item by the type stored in its kind's data, which it looks up by data id in the items
 * manager given to Construct.
 */
#include "Merge/Specifics/Requirements/ItemTypeRequirement.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Merge {

bool ItemTypeRequirement::Check(const Items::Item& item) const {
  if (!_itemTypeAttribute || _itemsManager == nullptr) return false;
  auto data = _itemsManager->GetItemData(item.DataId());
  if (!data) return false;
  auto kindType = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ItemTypeAttribute>();
  // The direction matters: the required class is asked whether it is the kind's class, not the
  // reverse.
  return kindType && _itemTypeAttribute->Class().IsA(kindType->Class());
}

void ItemTypeRequirement::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemTypeAttribute", _itemTypeAttribute);
  if (archive.IsReading() && !_itemTypeAttribute) archive.Fail("expected \"_itemTypeAttribute\", an item type attribute");
}

}  // namespace Implementations::Merge
