/*
 * Starts the game from the bootstrap scene: it checks that the application was injected, applies
 * the frame and sleep settings, then has the game scope build its container.
 */
#include "Bootstrap/Specifics/BootstrapController.h"

#include <exception>

#include "Bootstrap/Specifics/Loader.h"
#include "Engine/Application/Application.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"

namespace Implementations::Bootstrap {

void BootstrapController::Start() {
  // Only logs, because StopStartUp needs the very application that is absent here.
  if (!_application) {
    Engine::Log::Error("BootstrapController on '{}' was not injected: no application to start", GetGameObject().Name());
    return;
  }
  _application->SetTargetFrameRate(TargetFrameRate);
  _application->SetNeverSleep(true);
  GameScope* scope = _gameScope.Get();
  // The handle gives null when no scope was assigned in the content.
  if (!scope) {
    Engine::Log::Error("BootstrapController on '{}' has no game scope to build", GetGameObject().Name());
    Loader::StopStartUp(*_application);
    return;
  }
  try {
    scope->Build();
  } catch (const std::exception& error) {
    // Without its managers the game cannot run: report the failure instead of idling.
    Engine::Log::Error("The game cannot start: the root scope on '{}' was not built: {}", scope->GetGameObject().Name(),
                       error.what());
    Loader::StopStartUp(*_application);
  }
}

// Only the scope handle is content; the application pointer comes from Construct.
void BootstrapController::Serialize(Engine::JsonArchive& archive) { archive.Field("_gameScope", _gameScope); }

}  // namespace Implementations::Bootstrap
