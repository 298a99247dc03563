#pragma once

#include <memory>
#include <string_view>

#include "Converters/Basics/Convertor.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Converters {

/// Turns item-like data into its `ItemData`: item data is returned as it is; an attribute
/// container, an item reward or an item price gives the registered kind of its data id
/// (null when unknown); anything else gives null.
class ItemDataConvertor : public Convertor<Fundamentals::IData, Items::ItemData>,
                          public Engine::ISerializable,
                          public Engine::Injectable<ItemDataConvertor> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Converters.ItemDataConvertor, Game";
  using RegisteredBases = Engine::BasesOf<ItemDataConvertor, Engine::ISerializable, IConvertor>;

  void Construct(Items::ItemsManager& itemsManager) { _itemsManager = &itemsManager; }
  std::shared_ptr<Fundamentals::IData> Convert(const std::shared_ptr<Fundamentals::IData>& data) override;
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Items::ItemsManager* _itemsManager = nullptr;
};

}  // namespace Implementations::Converters
