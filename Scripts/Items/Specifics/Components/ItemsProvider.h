#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Basics/IItemsProvider.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"

namespace Implementations::Items {

/// Hands items out of "_itemsContainer"; "_itemsFilter" says which of them are on offer.
class ItemsProvider : public Engine::Component, public IItemsProvider {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemsProvider, Game";
  using RegisteredBases = Engine::BasesOf<ItemsProvider, Engine::Component>;

  void Setup(MonoItemsContainer* container, std::shared_ptr<IItemsFilter> filter);

  /// The filter's choice out of the container's items; none without a container or filter.
  ItemsList GetProvidedItems() const override;
  /// Removes the amount when the container holds it; false (and nothing removed) otherwise.
  bool TryProvide(const std::string& itemId, int itemAmount) override;
  /// False for an amount of 0 or less or an item without a data id.
  bool TryProvide(const Item& item) override;
  /// Reads "_itemsContainer" (a component reference) and "_itemsFilter".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<MonoItemsContainer> _itemsContainer;
  std::shared_ptr<IItemsFilter> _itemsFilter;
};

}  // namespace Implementations::Items
