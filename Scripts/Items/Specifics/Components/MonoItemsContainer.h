#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Items/Basics/IItemsContainer.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Items {

/// A scene store of items keyed by data id ("_id", starting content "_items"), not saved.
/// An entry stays when its amount falls to 0, and a later add raises it again.
class MonoItemsContainer : public Engine::Component, public IItemsContainer, public Engine::Injectable<MonoItemsContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.MonoItemsContainer, Game";
  using RegisteredBases = Engine::BasesOf<MonoItemsContainer, Engine::Component>;

  void Construct(ItemsManager& itemsManager) { _itemsManager = &itemsManager; }
  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }

  ItemEvent& OnItemAdded() override { return _onItemAdded; }
  ItemEvent& OnItemRemoved() override { return _onItemRemoved; }
  std::shared_ptr<Item> GetItem(const std::string& dataId) const override;
  std::vector<std::shared_ptr<Item>> GetItems() const override;
  /// Raises the entry's amount, or stores a new item of the kind; then `OnItemAdded`.
  void AddItem(const std::string& dataId, int itemAmount) override;
  /// The item's data id and amount, only for an amount above 0 and a data id.
  void AddItem(const Item& item) override;
  /// Lowers the entry's amount (the entry stays, also at 0) when it holds that much; then `OnItemRemoved`.
  void RemoveItem(const std::string& dataId, int itemAmount) override;
  void RemoveItem(const Item& item) override;
  bool ContainsItem(const std::string& dataId) const override { return ContainsItem(dataId, 0); }
  /// True when an entry exists, has an amount and holds at least `itemAmount`.
  bool ContainsItem(const std::string& dataId, int itemAmount) const override;
  bool ContainsItem(const Item& item) const override;

  /// Reads "_id" and "_items" (data id -> item).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _id;
  std::map<std::string, std::shared_ptr<Item>> _items;
  ItemsManager* _itemsManager = nullptr;
  ItemEvent _onItemAdded;
  ItemEvent _onItemRemoved;
};

}  // namespace Implementations::Items
