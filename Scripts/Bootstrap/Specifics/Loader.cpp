#include "Bootstrap/Specifics/Loader.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::Bootstrap {

void Loader::Start() {
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  if (!scenes || !_bootstrapScene.HasKey()) {
    Engine::Log::Error("Loader on '{}' has no bootstrap scene to load", GetGameObject().Name());
    return;
  }
  scenes->LoadSceneAsync(_bootstrapScene.Key(), Engine::LoadSceneMode::Single);
}

void Loader::Serialize(Engine::JsonArchive& archive) { archive.Field("_bootstrapScene", _bootstrapScene); }

}  // namespace Implementations::Bootstrap
