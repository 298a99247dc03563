#include "Game/Specifics/GameEventsProvider.h"

#include "Engine/Application/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::Game {

void GameEventsProvider::Awake() {
  if (auto* scenes = Engine::SceneManager::Current()) scenes->DontDestroyOnLoad(GetGameObject());
  if (auto* app = Engine::Application::Current()) {
    _quitSubscription = app->OnQuit.Subscribe([this] { OnQuitApplication.Raise(); }, Liveness());
    _pauseSubscription = app->OnPauseChanged.Subscribe([this](bool) { OnPauseApplication.Raise(); }, Liveness());
  }
}

void GameEventsProvider::OnDestroy() {
  if (auto* app = Engine::Application::Current()) {
    app->OnQuit.Unsubscribe(_quitSubscription);
    app->OnPauseChanged.Unsubscribe(_pauseSubscription);
  }
}

}  // namespace Implementations::Game
