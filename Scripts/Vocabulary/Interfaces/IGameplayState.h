#pragma once

#include "Engine/Core/Event.h"

namespace Implementations::Gameplay {

/// What follows the course of a level run needs of the gameplay manager: whether a
/// run is going on, and the events raised when one starts and when it ends.
class IGameplayState {
 public:
  virtual ~IGameplayState() = default;

  virtual bool IsGameplayStateActive() const = 0;
  /// Raised when a run starts (after it is marked active).
  virtual Engine::Event<>& GameplayStarted() = 0;
  /// Raised when a run ends (after it is marked over).
  virtual Engine::Event<>& GameplayEnded() = 0;
};

}  // namespace Implementations::Gameplay
