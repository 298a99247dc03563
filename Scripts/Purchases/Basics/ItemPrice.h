#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Purchases/Basics/IPrice.h"

namespace Implementations::Purchases {

/// Pay `Amount` of the kind `ItemId` from the default inventory ("_itemId", "_amount").
class ItemPrice : public Engine::Registered<ItemPrice, Engine::ISerializable, Services::Purchases::IPrice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.ItemPrice, Game";

  ItemPrice() = default;
  ItemPrice(std::string itemId, int amount) : _itemId(std::move(itemId)), _amount(amount) {}

  const std::string& ItemId() const { return _itemId; }
  int Amount() const { return _amount; }

  /// Reads or writes "_itemId" and "_amount"; a negative amount fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _itemId;
  int _amount = 0;
};

}  // namespace Implementations::Purchases
