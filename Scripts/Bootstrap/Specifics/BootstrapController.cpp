#include "Bootstrap/Specifics/BootstrapController.h"

#include "Engine/Application/Application.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"

namespace Implementations::Bootstrap {

void BootstrapController::Start() {
  if (auto* app = Engine::Application::Current()) {
    app->SetTargetFrameRate(TargetFrameRate);
    app->SetNeverSleep(true);
  }
  GameScope* scope = _gameScope.Get();
  if (!scope) {
    Engine::Log::Error("BootstrapController on '{}' has no game scope to build", GetGameObject().Name());
    return;
  }
  scope->Build();
}

void BootstrapController::Serialize(Engine::JsonArchive& archive) { archive.Field("_gameScope", _gameScope); }

}  // namespace Implementations::Bootstrap
