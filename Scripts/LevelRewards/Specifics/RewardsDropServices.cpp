/*
 * Stands between the level's drops and the rewards and inventory managers. Construct stores the
 * managers, and Initialize must follow it, since it hands this object to the drop manager as a
 * plain pointer.
 */
#include "LevelRewards/Specifics/RewardsDropServices.h"

namespace Implementations::Rewards {

void RewardsDropServices::Construct(RewardsManager& rewardsManager, Inventories::InventoriesManager& inventoriesManager,
                                    Levels::GameplayDropManager& gameplayDropManager,
                                    Gameplay::LevelRunRecord& runRecord) {
  _rewardsManager = &rewardsManager;
  _inventoriesManager = &inventoriesManager;
  _gameplayDropManager = &gameplayDropManager;
  _runRecord = &runRecord;
}

void RewardsDropServices::Initialize() {
  if (_gameplayDropManager) _gameplayDropManager->SetDropServices(this);
}

Engine::Task<bool> RewardsDropServices::TryReceive(const ItemReward& reward) {
  // The manager takes a shared pointer, and the copy stays alive across the wait; the caller's
  // reward is not read after it.
  auto copy = std::make_shared<ItemReward>(reward.ItemId(), reward.Amount());
  const bool granted = co_await _rewardsManager->TryReceive(copy);
  // A refused reward stays out of the record, and a null record does not change the result.
  if (granted && _runRecord) _runRecord->AddReward(copy->ItemId(), copy->Amount());
  co_return granted;
}

int RewardsDropServices::GetItemAmountByDataId(const std::string& itemId) const {
  return _inventoriesManager->GetItemAmountByDataId(itemId);
}

}  // namespace Implementations::Rewards
