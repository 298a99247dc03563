#pragma once

#include <string_view>

#include "Engine/Application/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Game {

/// Relays the application's quit and pause-state notifications. It lives in the
/// kept scene, so scene loads never remove it.
class GameEventsProvider : public Engine::Registered<GameEventsProvider, Engine::Component>,
                           public Engine::Injectable<GameEventsProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Game.GameEventsProvider, Game";

  Engine::Event<> OnQuitApplication;
  /// Raised when the app goes to the background and again when it returns.
  Engine::Event<> OnPauseApplication;

  void Construct(Engine::Application& application) { _application = &application; }
  /// Moves its object into the kept scene; follows the injected application.
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::SubscriptionToken _quitSubscription;
  Engine::SubscriptionToken _pauseSubscription;
  Engine::Application* _application = nullptr;
};

}  // namespace Implementations::Game
