/*
 * Shows a screen class that content picks by name and hands it the gameplay controller. Serialize
 * resolves the name to a type, Execute starts the showing without waiting for it, and Release
 * hides the result. The showings have separate cancellation sources, so a screen that arrives
 * after Release or a newer Execute is hidden again.
 */
#include "GameplayUI/Specifics/Behaviours/LoadEndScreenBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "GameplayUI/Specifics/EndGameScreen.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::GameplayUI {

Engine::Task<bool> LoadEndScreenBehaviour::Execute(Engine::CancellationToken) {
  _showing.Cancel();
  _showing = Engine::CancellationSource();
  ShowScreen(_showing.Token()).Forget();
  co_return true;
}

Engine::Task<> LoadEndScreenBehaviour::ShowScreen(Engine::CancellationToken token) {
  // typeid(void) is the starting value, before a read has resolved a class.
  if (!_uiManager || _screenClass == typeid(void)) co_return;
  const Engine::ComponentHandle<Engine::Component> shown = co_await _uiManager->ShowUiElement(_screenClass, _layer);
  auto* screen = dynamic_cast<EndGameScreen*>(shown.Get());
  if (token.IsCancellationRequested()) {
    // _screen is not set for this showing yet, so Release could not hide it and it has to be done
    // here.
    if (shown.Get() != nullptr) _uiManager->HideUiElement(shown);
    co_return;
  }
  // Null both when nothing came up and when what came up is not an EndGameScreen.
  if (screen == nullptr) {
    Engine::Log::Warning("The end screen {} could not be shown on layer {}", _type, _layer);
    co_return;
  }
  _screen = Engine::ComponentHandle<EndGameScreen>(screen);
  screen->Initialize(_gameplayController.Get());
}

void LoadEndScreenBehaviour::Release() {
  _showing.Cancel();
  if (_uiManager && _screen.Get() != nullptr)
    _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(_screen.Get()));
  _screen = {};
}

void LoadEndScreenBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_type", _type);
  archive.Field("_layer", _layer);
  archive.Field("_gameplayController", _gameplayController);
  if (!archive.IsReading()) return;
  const Engine::TypeRegistry& registry = archive.Registry();
  const Engine::TypeInfo* info = registry.Find(_type);
  const Engine::TypeInfo* base = registry.Find<EndGameScreen>();
  // Being registered is not enough: BloodScreen's name is found, but it is no EndGameScreen and
  // fails like an unknown name.
  if (!info || !base || !registry.IsA(*info, *base))
    archive.Fail("expected \"_type\" to name a registered end screen class, found \"" + _type + "\"");
  _screenClass = info->type;
}

}  // namespace Implementations::GameplayUI
