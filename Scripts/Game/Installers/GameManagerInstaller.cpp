/*
 * Instantiates the provider prefab while the container is being built, and hands the resulting
 * scene component to the game manager's registration. The manager therefore listens to the live
 * instance, not to the prefab asset.
 */
#include "Game/Installers/GameManagerInstaller.h"

#include <functional>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/InjectionError.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Game/Basics/GameManager.h"
#include "Game/Specifics/GameEventsProvider.h"

namespace Implementations::Game {

void GameManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_template) throw Engine::InjectionError("GameManagerInstaller needs its _template prefab");
  Engine::GameObject& instance = _template->Instantiate();
  auto* provider = instance.GetComponent<GameEventsProvider>();
  if (!provider)
    throw Engine::InjectionError("GameManagerInstaller: the _template prefab has no GameEventsProvider on its root");
  // The string must match the name in GameManager::Construct's Named parameter. std::ref passes
  // the component itself by reference.
  builder.RegisterEntryPoint<GameManager>().AsSelf().WithParameter("gameEventsProvider", std::ref(*provider));
}

void GameManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_template", _template, "a GameEventsProvider prefab asset");
}

}  // namespace Implementations::Game
