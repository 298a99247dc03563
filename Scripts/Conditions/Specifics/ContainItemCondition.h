#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Items {
class AmountAttribute;
}

namespace Implementations::Conditions {

/// Holds once satisfied, or while the first item of "_itemId" in the default inventory has
/// at least "_itemAmount" (an amount of 0 holds without any such item). After its
/// initialise it watches that item's amount and checks at each change; an item that
/// arrives later is watched from its arrival and tested at its next change. A one-shot one
/// stops watching once satisfied. A copy carries the item id and amount.
class ContainItemCondition final : public Engine::Registered<ContainItemCondition, Condition>,
                                   public Engine::Injectable<ContainItemCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.ContainItemCondition, Game";

  ContainItemCondition() = default;
  ContainItemCondition(std::string itemId, int itemAmount) : _itemId(std::move(itemId)), _itemAmount(itemAmount) {}
  ~ContainItemCondition() override;

  void Construct(Inventories::InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }
  bool IsSatisfying() const override;
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnSatisfying() override;

 private:
  void Watch();
  void Unsubscribe();

  std::string _itemId;
  int _itemAmount = 0;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  std::shared_ptr<Items::AmountAttribute> _amountAttribute;
  Engine::SubscriptionToken _amountChanged, _itemAdded;
};

}  // namespace Implementations::Conditions
