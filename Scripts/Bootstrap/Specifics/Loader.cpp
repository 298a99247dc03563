#include "Bootstrap/Specifics/Loader.h"

#include "Engine/Application/Application.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::Bootstrap {

void Loader::Start() {
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  if (!scenes || !_bootstrapScene.HasKey()) {
    Engine::Log::Error("Loader on '{}' has no bootstrap scene to load", GetGameObject().Name());
    StopStartUp();
    return;
  }
  const Engine::AsyncOperation load = scenes->LoadSceneAsync(_bootstrapScene.Key(), Engine::LoadSceneMode::Single);
  // The loader goes with the scene it replaces: the callback keeps only the key.
  load.OnCompleted([load, key = _bootstrapScene.Key()] {
    if (load.Succeeded()) return;
    // A run that ends before the start-up does (a short --frames) cuts the load short: no failure to report.
    if (const auto* app = Engine::Application::Current(); app && app->HasQuit()) return;
    Engine::Log::Error("The game cannot start: the bootstrap scene '{}' did not load", key);
    StopStartUp();
  });
}

void Loader::StopStartUp() {
  if (auto* app = Engine::Application::Current()) app->RequestQuit(StartUpFailedExitCode);
}

void Loader::Serialize(Engine::JsonArchive& archive) { archive.Field("_bootstrapScene", _bootstrapScene); }

}  // namespace Implementations::Bootstrap
