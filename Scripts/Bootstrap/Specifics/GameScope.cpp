#include "Bootstrap/Specifics/GameScope.h"

#include <string>
#include <utility>

#include "Engine/Application/Application.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Storage/IStorage.h"

namespace Implementations::Bootstrap {

void GameScope::Awake() {
  if (auto* scenes = Engine::SceneManager::Current()) scenes->DontDestroyOnLoad(GetGameObject());
}

void GameScope::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_servicesInstallers", _servicesInstallers);
  archive.Field("_managersInstallers", _managersInstallers);
  if (!archive.IsReading()) return;
  // A null entry would leave its services out of the root scope without a word.
  const std::pair<const char*, const std::vector<std::shared_ptr<Engine::IInstaller>>*> lists[] = {
      {"_servicesInstallers", &_servicesInstallers}, {"_managersInstallers", &_managersInstallers}};
  for (const auto& [member, installers] : lists)
    for (std::size_t i = 0; i < installers->size(); ++i)
      if (!(*installers)[i])
        archive.Fail("expected an installer at \"" + std::string(member) + "\" entry " + std::to_string(i) +
                     ", found null");
}

void GameScope::Build() {
  if (_container) return;
  Engine::ContainerBuilder builder;
  // The platform: what managers and components take from the engine.
  if (auto* app = Engine::Application::Current()) {
    builder.RegisterInstance(*app);
    builder.RegisterInstance(app->Storage()).As<Engine::IStorage>();
    builder.RegisterInstance(app->Keys()).As<Engine::IKeyState>();
  }
  if (auto* scenes = Engine::SceneManager::Current()) builder.RegisterInstance(*scenes);
  if (auto* loader = Engine::SceneLoader::Current()) builder.RegisterInstance(loader->Assets());
  for (const auto& installer : _servicesInstallers)
    if (installer) installer->Install(builder);
  for (const auto& installer : _managersInstallers)
    if (installer) installer->Install(builder);
  builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { Construct(resolver); });
  _container = builder.Build();

  // Content made from now on gets its components injected before they are enabled.
  if (auto* scenes = Engine::SceneManager::Current()) {
    Engine::Resolver* container = _container.get();
    scenes->SetInjector([container](Engine::GameObject& object) {
      for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) container->Inject(*injectable);
    });
  }
}

void GameScope::Construct(Engine::Resolver& resolver) {
  auto inject = [&resolver](const std::shared_ptr<Engine::IInstaller>& installer) {
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(installer.get())) resolver.Inject(*injectable);
  };
  for (const auto& installer : _servicesInstallers) inject(installer);
  for (const auto& installer : _managersInstallers) inject(installer);
}

void GameScope::OnDestroy() {
  if (!_container) return;
  if (auto* scenes = Engine::SceneManager::Current()) scenes->SetInjector({});
  _container->Dispose();
  _container.reset();
}

}  // namespace Implementations::Bootstrap
