/*
 * Accepts an item when its data id equals the stored key. It uses no injected service, so it is
 * ready once constructed or read.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/ItemKey.h"
#include "Merge/Basics/IMergeRequirement.h"

namespace Implementations::Merge {

/// The item must be of the kind "_itemKey" (a data id).
class ItemIdRequirement : public Engine::Registered<ItemIdRequirement, Engine::ISerializable, IMergeRequirement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.ItemIdRequirement, Game";

  ItemIdRequirement() = default;
  explicit ItemIdRequirement(Items::ItemKey itemKey) : _itemKey(std::move(itemKey)) {}
  // An exact comparison of ids; the item's level and type play no part.
  bool Check(const Items::Item& item) const override { return item.DataId() == _itemKey.Value; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Items::ItemKey _itemKey;
};

}  // namespace Implementations::Merge
