#include "Bootstrap/Specifics/GameScope.h"

#include <string>
#include <utility>

#include "Bootstrap/Specifics/EngineScope.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Bootstrap {

void GameScope::Awake() {
  GetGameObject().Manager().DontDestroyOnLoad(GetGameObject());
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
  // The engine's systems (application, storage, keys, scenes, assets, physics,
  // navigation, the run's options) come from the engine scope this one extends.
  auto configure = [this](Engine::ContainerBuilder& builder) {
    for (const auto& installer : _servicesInstallers)
      if (installer) installer->Install(builder);
    for (const auto& installer : _managersInstallers)
      if (installer) installer->Install(builder);
    builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { InjectInstallers(resolver); });
  };
  if (_engineScope) {
    _container = _engineScope->CreateChild(configure);
  } else {
    Engine::ContainerBuilder builder;
    configure(builder);
    _container = builder.Build();
  }

  // Content made from now on gets its components injected before they are enabled.
  GetGameObject().Manager().SetInjector(EngineScope::InjectorOf(*_container));
}

void GameScope::InjectInstallers(Engine::Resolver& resolver) {
  auto inject = [&resolver](const std::shared_ptr<Engine::IInstaller>& installer) {
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(installer.get())) resolver.Inject(*injectable);
  };
  for (const auto& installer : _servicesInstallers) inject(installer);
  for (const auto& installer : _managersInstallers) inject(installer);
}

void GameScope::OnDestroy() {
  if (!_container) return;
  // Content made after the game scope is gone gets the engine's services alone.
  GetGameObject().Manager().SetInjector(_engineScope ? EngineScope::InjectorOf(*_engineScope) : nullptr);
  _container->Dispose();
  _container.reset();
}

}  // namespace Implementations::Bootstrap
