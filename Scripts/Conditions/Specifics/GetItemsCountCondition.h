#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Conditions {

/// Counts the amount of "_itemID" added to any inventory after its initialise and holds once
/// that count reaches the target; it stops listening at its first satisfaction, also when
/// repeatable. One initialised before it is injected starts listening when the injection
/// comes. The item id is authored, never saved: one read back from a record advances no more.
/// A copy carries the item id and the target.
class GetItemsCountCondition final : public Engine::Registered<GetItemsCountCondition, BiggerOrEqualCondition<int>>,
                                     public Engine::Injectable<GetItemsCountCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.GetItemsCountCondition, Game";

  GetItemsCountCondition() = default;
  GetItemsCountCondition(std::string itemId, int target) : _itemID(std::move(itemId)) { SetSatisfyingValue(target); }
  ~GetItemsCountCondition() override;

  void Construct(Inventories::InventoriesManager& inventoriesManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnSatisfying() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();

  std::string _itemID;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  Engine::SubscriptionToken _itemAdded;
};

}  // namespace Implementations::Conditions
