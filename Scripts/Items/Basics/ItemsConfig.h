#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/ItemData.h"

namespace Implementations::Items {

/// Every item kind of the game, in authored order ("_itemsDatas", inline item data).
class ItemsConfig : public Engine::Registered<ItemsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemsConfig, Game";

  const std::vector<std::shared_ptr<ItemData>>& ItemsDatas() const { return _itemsDatas; }
  void SetItemsDatas(std::vector<std::shared_ptr<ItemData>> datas) { _itemsDatas = std::move(datas); }

  /// Reads "_itemsDatas"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<ItemData>> _itemsDatas;
};

}  // namespace Implementations::Items
