#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Basics/IItemsReceiver.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"

namespace Implementations::Items {

/// Takes into "_itemsContainer" what "_itemsFilter" lets pass.
class ItemsReceiver : public Engine::Component, public IItemsReceiver {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemsReceiver, Game";
  using RegisteredBases = Engine::BasesOf<ItemsReceiver, Engine::Component>;

  void Setup(MonoItemsContainer* container, std::shared_ptr<IItemsFilter> filter);

  /// The filter's choice; none without a filter.
  ItemsList GetReceivedItems(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
  ItemsList GetReceivedItems(const ItemsList& items) const override;
  /// Adds each item the filter lets pass to the container.
  void Receive(const std::string& itemId, int amount) override;
  void Receive(const ItemsList& items) override;
  /// Reads "_itemsContainer" (a component reference) and "_itemsFilter".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void AddAll(const ItemsList& selected);

  Engine::ComponentHandle<MonoItemsContainer> _itemsContainer;
  std::shared_ptr<IItemsFilter> _itemsFilter;
};

}  // namespace Implementations::Items
