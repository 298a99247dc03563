#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Items/Basics/Item.h"

namespace Implementations::Items {

/// A store of items that providers take from and receivers add to. The key is the
/// container's own (a data id for `MonoItemsContainer`).
class IItemsContainer {
 public:
  /// (container id, key, amount)
  using ItemEvent = Engine::Event<const std::string&, const std::string&, int>;

  virtual ~IItemsContainer() = default;

  virtual ItemEvent& OnItemAdded() = 0;
  virtual ItemEvent& OnItemRemoved() = 0;
  /// The stored item under the key, or null.
  virtual std::shared_ptr<Item> GetItem(const std::string& key) const = 0;
  /// A new list of the stored items.
  virtual std::vector<std::shared_ptr<Item>> GetItems() const = 0;
  virtual void AddItem(const std::string& key, int itemAmount) = 0;
  virtual void AddItem(const Item& item) = 0;
  virtual void RemoveItem(const std::string& key, int itemAmount) = 0;
  virtual void RemoveItem(const Item& item) = 0;
  virtual bool ContainsItem(const std::string& key) const = 0;
  virtual bool ContainsItem(const std::string& key, int itemAmount) const = 0;
  virtual bool ContainsItem(const Item& item) const = 0;
};

}  // namespace Implementations::Items
