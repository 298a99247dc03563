#include "Bootstrap/Specifics/Loader.h"

#include "Engine/Application/Application.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::Bootstrap {

void Loader::Start() {
  if (!_application || !_bootstrapScene.HasKey()) {
    Engine::Log::Error("Loader on '{}' has no bootstrap scene to load", GetGameObject().Name());
    if (_application) StopStartUp(*_application);
    return;
  }
  const Engine::AsyncOperation load =
      GetGameObject().Manager().LoadSceneAsync(_bootstrapScene.Key(), Engine::LoadSceneMode::Single);
  // The loader goes with the scene it replaces: the callback keeps only the key and the application.
  load.OnCompleted([load, key = _bootstrapScene.Key(), app = _application] {
    if (load.Succeeded()) return;
    // A run that ends before the start-up does (a short --frames) cuts the load short: no failure to report.
    if (app->HasQuit()) return;
    Engine::Log::Error("The game cannot start: the bootstrap scene '{}' did not load", key);
    StopStartUp(*app);
  });
}

void Loader::StopStartUp(Engine::Application& application) { application.RequestQuit(StartUpFailedExitCode); }

void Loader::Serialize(Engine::JsonArchive& archive) { archive.Field("_bootstrapScene", _bootstrapScene); }

}  // namespace Implementations::Bootstrap
