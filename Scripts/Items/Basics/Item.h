#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Fundamentals/Basics/Attributable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Items {

class AmountAttribute;

/// One owned item: `StaticsTag` `IdAttribute` (its kind's data id), then under
/// `DynamicsTag` a `UniqueIdAttribute` (its identity in an inventory), an
/// `AmountAttribute` and a `LevelAttribute` of 1. Whatever it holds is saved with it;
/// an item read back holds exactly the saved attributes, its unique id included.
class Item : public Engine::Registered<Item, Fundamentals::Attributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.Item, Game";

  /// An item without a data id and with amount 0.
  Item() : Item(std::string(), 0) {}
  /// An item of the kind `id` with `amount` (an empty id is held as an empty `IdAttribute`).
  Item(std::string id, int amount);
  /// An item of the data's kind: a copy of its `StaticsTag` `IdAttribute` when it has one, none otherwise.
  Item(const Fundamentals::IData* data, int amount);
  /// A new piece of the other item's kind: its id, then the amount, a new unique id and level 1.
  Item(const Item& item, int amount);

  /// The data id, "" when the item has none.
  std::string DataId() const;
  /// The unique id, "" when the item has none.
  std::string UniqueId() const;
  /// The amount, 0 when the item has no amount attribute.
  int Amount() const;
  std::shared_ptr<AmountAttribute> GetAmountAttribute() const;

  /// "Item: <data id> <unique id> <amount>".
  std::string ToString() const;
};

}  // namespace Implementations::Items
