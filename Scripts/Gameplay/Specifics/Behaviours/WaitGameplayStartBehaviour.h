#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Completes once the run is active: at once when it already is, else at the first
/// update after `OnGameplayStart`. Only a start-run step starts the run, so in one list
/// this step comes after it. `Release` ends a pending wait by cancellation.
class WaitGameplayStartBehaviour : public Engine::Registered<WaitGameplayStartBehaviour, IGameplayBehaviour>,
                                   public Engine::Injectable<WaitGameplayStartBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.WaitGameplayStartBehaviour, Game";

  void Construct(std::shared_ptr<GameplayManager> gameplayManager) { _gameplayManager = std::move(gameplayManager); }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  /// Clears the started flag, cancels a pending wait and stops listening.
  void Release() override;

 private:
  std::shared_ptr<GameplayManager> _gameplayManager;  // shared: released after the root scope at quit
  bool _isGameplayStarted = false;
  Engine::CancellationSource _cancellationTokenSource;
  Engine::SubscriptionToken _subscription;
};

}  // namespace Implementations::Gameplay
