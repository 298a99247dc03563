/*
 * Turns an item reward into an add on the inventories manager. CanReceive looks only at the
 * reward's class, so its true does not promise that TryReceive succeeds, because the add itself
 * can still be refused.
 */
#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Rewards {

/// Grants item rewards into the default inventory. An item reward can always be received;
/// it has no status.
class ItemRewardHandler : public Services::Rewards::RewardHandler<ItemReward>,
                          public Engine::ISerializable,
                          public Engine::Injectable<ItemRewardHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ItemRewardHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<ItemRewardHandler, Engine::ISerializable, Services::Rewards::IRewardHandler>;

  // Keeps plain pointers, so both managers must outlive the handler. Until this runs, TryReceive
  // returns false.
  void Construct(Inventories::InventoriesManager& inventory, Items::ItemsManager& itemsManager) {
    _inventory = &inventory;
    _itemsManager = &itemsManager;
  }

  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>&) override {
    // Callers must be ready for a null status.
    return nullptr;
  }
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    // A dynamic_cast of a null pointer gives null, so a null reward answers false.
    co_return dynamic_cast<const ItemReward*>(reward.get()) != nullptr;
  }
  /// Adds the amount to the default inventory; false for another class or a refused add.
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    const auto* item = dynamic_cast<const ItemReward*>(reward.get());
    // The tests run left to right, so AddItem is reached only with an item reward and an
    // inventory, and its own answer becomes the result.
    co_return item != nullptr && _inventory != nullptr && _inventory->AddItem(item->ItemId(), item->Amount());
  }
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Inventories::InventoriesManager* _inventory = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
};

}  // namespace Implementations::Rewards
