#pragma once

#include "Engine/Scene/ComponentHandle.h"

// The two events of a pickup's life, each carrying the pickup.
namespace Implementations::Levels {

class GameplayDrop;

/// A pickup was spawned and thrown into the level.
struct DropDroppedEvent {
  Engine::ComponentHandle<GameplayDrop> _gameplayDrop;
  GameplayDrop* GetGameplayDrop() const { return _gameplayDrop.Get(); }
};

/// A pickup was collected (its item was granted when the enemy died).
struct DropReceivedEvent {
  Engine::ComponentHandle<GameplayDrop> _gameplayDrop;
  GameplayDrop* GetGameplayDrop() const { return _gameplayDrop.Get(); }
};

}  // namespace Implementations::Levels
