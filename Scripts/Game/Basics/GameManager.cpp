/*
 * Passes the provider's quit and pause events on through events of its own, so listeners need to
 * know only this manager. Construct must run first, as it stores the provider and makes both
 * subscriptions that Dispose later ends.
 */
#include "Game/Basics/GameManager.h"

#include "Engine/Core/Log.h"
#include "Game/Specifics/GameEventsProvider.h"

namespace Implementations::Game {

void GameManager::Construct(Engine::Named<"gameEventsProvider", GameEventsProvider&> gameEventsProvider) {
  _gameEventsProvider = &gameEventsProvider.Value();
  _quitRelay = _gameEventsProvider->OnQuitApplication.Subscribe([this] { OnApplicationQuit.Raise(); });
  _pauseRelay = _gameEventsProvider->OnPauseApplication.Subscribe([this] { OnApplicationPause.Raise(); });
}

void GameManager::Initialize() { Engine::Log::Info("Game Manager Installed"); }

void GameManager::Dispose() {
  // The pointer is null before Construct and after a first Dispose, so a repeated call does
  // nothing.
  if (!_gameEventsProvider) return;
  _gameEventsProvider->OnQuitApplication.Unsubscribe(_quitRelay);
  _gameEventsProvider->OnPauseApplication.Unsubscribe(_pauseRelay);
  _gameEventsProvider = nullptr;
}

}  // namespace Implementations::Game
