/*
 * Execute subscribes to the start event and polls a flag that its callback sets; Release undoes
 * all of this so that the step can run again.
 */
#include "Gameplay/Specifics/Behaviours/WaitGameplayStartBehaviour.h"

#include "Engine/Tasks/Waits.h"

namespace Implementations::Gameplay {

Engine::Task<bool> WaitGameplayStartBehaviour::Execute(Engine::CancellationToken) {
  if (_gameplayManager->IsGameplayStateActive()) co_return true;
  // A fresh source is needed because Release cancels the old one.
  _cancellationTokenSource = Engine::CancellationSource();
  // Keeps a repeated Execute without a Release between from subscribing twice.
  if (!_subscription)
    _subscription = _gameplayManager->OnGameplayStart.Subscribe([this] { _isGameplayStarted = true; });
  co_await Engine::WaitUntil([this] { return _isGameplayStarted; }, _cancellationTokenSource.Token());
  co_return true;
}

void WaitGameplayStartBehaviour::Release() {
  _isGameplayStarted = false;
  _cancellationTokenSource.Cancel();
  if (_gameplayManager && _subscription) _gameplayManager->OnGameplayStart.Unsubscribe(_subscription);
  _subscription = {};
}

}  // namespace Implementations::Gameplay
