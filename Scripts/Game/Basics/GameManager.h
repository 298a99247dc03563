#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Injection/Named.h"

namespace Implementations::Game {

class GameEventsProvider;

/// Relays the app's quit and pause notifications to the run-wide managers.
class GameManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  void Construct(Engine::Named<"gameEventsProvider", GameEventsProvider&> gameEventsProvider);
  /// Logs "Game Manager Installed".
  void Initialize() override;
  /// Stops relaying.
  void Dispose() override;

  Engine::Event<> OnApplicationQuit;
  Engine::Event<> OnApplicationPause;

 private:
  GameEventsProvider* _gameEventsProvider = nullptr;
  Engine::SubscriptionToken _quitRelay;
  Engine::SubscriptionToken _pauseRelay;
};

}  // namespace Implementations::Game
