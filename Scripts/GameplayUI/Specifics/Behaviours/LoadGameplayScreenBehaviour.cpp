/*
 * Brings the HUD up in a coroutine of its own and binds it to the player and the controller once
 * it has arrived. Execute replaces a showing still under way, ShowScreen checks after its wait
 * whether it is still wanted, and Release cancels and hides.
 */
#include "GameplayUI/Specifics/Behaviours/LoadGameplayScreenBehaviour.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "UI/Basics/IUiManager.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::GameplayUI {

void LoadGameplayScreenBehaviour::Construct(std::shared_ptr<UI::IUiManager> uiManager,
                                            std::shared_ptr<Data::DataManager> dataManager) {
  _uiManager = std::move(uiManager);
  _dataManager = std::move(dataManager);
}

Engine::Task<bool> LoadGameplayScreenBehaviour::Execute(Engine::CancellationToken) {
  // The old token stays cancelled after the source is replaced, while the new showing gets a live
  // one.
  _showing.Cancel();
  _showing = Engine::CancellationSource();
  ShowScreen(_showing.Token()).Forget();
  co_return true;
}

Engine::Task<> LoadGameplayScreenBehaviour::ShowScreen(Engine::CancellationToken token) {
  if (!_uiManager) co_return;
  const Engine::ComponentHandle<GameplayScreen> screen = co_await _uiManager->ShowUiElement<GameplayScreen>(_layer);
  if (token.IsCancellationRequested()) {
    if (screen.Get() != nullptr) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(screen.Get()));
    co_return;
  }
  Gameplay::GameplayController* controller = _gameplayController.Get();
  // An id without an object means the controller existed and has gone. A handle without an id
  // means that content named none, which goes on to the warning below.
  if (controller == nullptr && _gameplayController.Id()) {
    // The level was unloaded while its HUD was on its way (a level switch right after the
    // start-up's own level began): the HUD is left to the level that follows.
    co_return;
  }
  // Stored ahead of the warning branch, so Release also hides a HUD that came up without a
  // controller.
  _screen = screen;
  if (screen.Get() == nullptr || controller == nullptr) {
    Engine::Log::Warning("The HUD could not be shown on layer {}{}", _layer,
                         controller == nullptr ? " (the step names no gameplay controller)" : "");
    co_return;
  }
  // The player may be null, as it is without a data manager; the controller is passed by reference
  // and must exist.
  Units::Unit* player = _dataManager ? _dataManager->GetData<Units::Unit>("Player") : nullptr;
  screen.Get()->Initialize(player, *controller);
}

// Cancelling covers a HUD still on its way, hiding covers one already stored.
void LoadGameplayScreenBehaviour::Release() {
  _showing.Cancel();
  if (_uiManager && _screen.Get() != nullptr)
    _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(_screen.Get()));
  _screen = {};
}

void LoadGameplayScreenBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
  archive.Field("_layer", _layer);
}

}  // namespace Implementations::GameplayUI
