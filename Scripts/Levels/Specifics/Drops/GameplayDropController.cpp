/*
 * Keeps the list of uncollected pickups up to date from two events. `_subscribedTo` remembers
 * which manager holds the subscriptions, so enabling twice subscribes once and disabling addresses
 * the right manager. The list stores handles, and readers get pointers just for pickups that still
 * exist.
 */
#include "Levels/Specifics/Drops/GameplayDropController.h"

#include <algorithm>

namespace Implementations::Levels {

void GameplayDropController::OnEnable() {
  // Nothing happens until `Construct` has supplied a manager.
  if (_eventsManager == nullptr || _subscribedTo != nullptr) return;
  _eventsManager->Subscribe<DropDroppedEvent>(this, &GameplayDropController::DropDroppedHandler);
  _eventsManager->Subscribe<DropReceivedEvent>(this, &GameplayDropController::DropReceivedHandler);
  _subscribedTo = _eventsManager;
}

void GameplayDropController::OnDisable() {
  if (_subscribedTo == nullptr) return;
  // Goes through the remembered manager, as `Construct` may have replaced `_eventsManager` since.
  _subscribedTo->Unsubscribe<DropDroppedEvent>(this, &GameplayDropController::DropDroppedHandler);
  _subscribedTo->Unsubscribe<DropReceivedEvent>(this, &GameplayDropController::DropReceivedHandler);
  _subscribedTo = nullptr;
}

std::vector<GameplayDrop*> GameplayDropController::NotPickedUpItemRewards() const {
  std::vector<GameplayDrop*> drops;
  for (const auto& drop : _notPickedUpItemRewards)
    if (GameplayDrop* held = drop.Get()) drops.push_back(held);
  return drops;
}

void GameplayDropController::DropDroppedHandler(DropDroppedEvent& event) {
  if (event.GetGameplayDrop() != nullptr) _notPickedUpItemRewards.push_back(event._gameplayDrop);
}

void GameplayDropController::DropReceivedHandler(DropReceivedEvent& event) {
  GameplayDrop* received = event.GetGameplayDrop();
  // Gone pickups leave too, so the list never holds a dead handle.
  std::erase_if(_notPickedUpItemRewards, [received](const auto& drop) {
    // With `received` null, the first test removes dead entries and the second adds nothing.
    return drop.Get() == nullptr || drop.Get() == received;
  });
}

}  // namespace Implementations::Levels
