/*
 * Puts the show, progress and hide calls of a loading screen into one ordered log, so that tests
 * can check their sequence. One screen is created on the first show and reused; hiding only clears
 * a flag and leaves the object as it is.
 */
#include "Support/RecordingUiManager.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace TestSupport {

// Either list may be null, and is then skipped.
void RecordingLoadingScreen::SetProgress(float fraction) {
  LoadingScreen::SetProgress(fraction);
  if (progress) progress->push_back(fraction);
  if (steps) steps->push_back("progress");
}

Engine::Task<Engine::ComponentHandle<Engine::Component>> RecordingUiManager::ShowUiElement(std::type_index elementClass,
                                                                                          int layer) {
  if (elementClass != typeid(Implementations::UI::LoadingScreen)) co_return Engine::ComponentHandle<Engine::Component>();
  if (!_screen.IsValid()) {
    Engine::SceneManager& scenes = *Engine::SceneManager::Current();
    Engine::GameObject& object = scenes.CreateObject(Engine::ObjectDef{.name = "Loading Screen", .scene = &scenes.KeptScene()});
    auto& screen = object.AddComponent<RecordingLoadingScreen>();
    // The screen writes into the manager's own list, so the manager must outlive its progress
    // calls.
    screen.progress = &progress;
    screen.steps = _steps;
    _screen = screen.Handle();
  }
  _layer = layer;
  _shown = true;
  _steps->push_back("show " + std::to_string(layer));
  co_return _screen;
}

void RecordingUiManager::HideUiElement(Engine::ComponentHandle<Engine::Component> element) {
  // A second hide, or one for another element, logs nothing.
  if (!_shown || !(element == _screen)) return;
  _shown = false;
  _steps->push_back("hide " + std::to_string(_layer));
}

}  // namespace TestSupport
