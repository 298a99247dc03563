#pragma once

#include <string>

#include "Engine/Injection/IInitializable.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/IDropServices.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Rewards {

/// What the in-level drops need of the economy: grants go through the rewards manager
/// (and into the run record), owned amounts come from the default inventory. Binds itself
/// to the drop manager when initialised.
class RewardsDropServices : public Levels::IDropServices, public Engine::IInitializable {
 public:
  void Construct(RewardsManager& rewardsManager, Inventories::InventoriesManager& inventoriesManager,
                 Levels::GameplayDropManager& gameplayDropManager, Gameplay::LevelRunRecord& runRecord);
  void Initialize() override;

  Engine::Task<bool> TryReceive(const ItemReward& reward) override;
  int GetItemAmountByDataId(const std::string& itemId) const override;

 private:
  RewardsManager* _rewardsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  Levels::GameplayDropManager* _gameplayDropManager = nullptr;
  Gameplay::LevelRunRecord* _runRecord = nullptr;
};

}  // namespace Implementations::Rewards
