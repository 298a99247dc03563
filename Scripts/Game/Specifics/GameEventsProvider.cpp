/*
 * Turns the application's quit and pause callbacks into events that game code can subscribe to.
 * Construct has to supply the application before Awake, because Awake subscribes only once and
 * skips that step when the pointer is null.
 */
#include "Game/Specifics/GameEventsProvider.h"

#include "Engine/Application/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::Game {

void GameEventsProvider::Awake() {
  GetGameObject().Manager().DontDestroyOnLoad(GetGameObject());
  if (_application) {
    _quitSubscription = _application->OnQuit.Subscribe([this] { OnQuitApplication.Raise(); }, Liveness());
    _pauseSubscription =
        _application->OnPauseChanged.Subscribe([this](bool) { OnPauseApplication.Raise(); }, Liveness());
  }
}

void GameEventsProvider::OnDestroy() {
  if (_application) {
    _application->OnQuit.Unsubscribe(_quitSubscription);
    _application->OnPauseChanged.Unsubscribe(_pauseSubscription);
  }
}

}  // namespace Implementations::Game
