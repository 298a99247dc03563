/*
 * Gathers the engine's ready-made systems and the run's options in one injection container. Build
 * registers them, builds the container and hands the scene manager a function that injects objects
 * from it; the destructor disposes the container.
 */
#include "Bootstrap/Specifics/EngineScope.h"

#include <stdexcept>
#include <utility>

#include "Engine/Application/Application.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/IStorage.h"

namespace Implementations::Bootstrap {

EngineScope::EngineScope(Gameplay::LevelRunOptions options) : _options(std::move(options)) {}

// The scene manager is gone by now (it is made after this scope): nothing to uninstall.
EngineScope::~EngineScope() {
  if (_container) _container->Dispose();
}

void EngineScope::Build(const Systems& systems) {
  if (_container) throw std::logic_error("the engine scope is built once");
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(systems.application);
  // Registered under its interface, so that users depend on IStorage and not on the application's
  // own storage type.
  builder.RegisterInstance(systems.application.Storage()).As<Engine::IStorage>();
  builder.RegisterInstance(systems.application.Keys()).As<Engine::IKeyState>();
  builder.RegisterInstance(systems.scenes);
  builder.RegisterInstance(systems.loader);
  builder.RegisterInstance(systems.loader.Assets());
  // An absent system is left unregistered, since a null pointer cannot be turned into an instance
  // reference.
  if (systems.physics) builder.RegisterInstance(*systems.physics);
  if (systems.navigation) builder.RegisterInstance(*systems.navigation);
  // The container receives its own shared copy of the options, apart from _options.
  builder.RegisterInstance(std::make_shared<Gameplay::LevelRunOptions>(_options));
  _container = builder.Build();
  // Must follow the build, because the injector keeps a reference to the finished container.
  systems.scenes.SetInjector(InjectorOf(*_container));
}

std::function<void(Engine::GameObject&)> EngineScope::InjectorOf(Engine::Resolver& container) {
  return [&container](Engine::GameObject& object) {
    // Goes through all components and casts each one, since not every component is injectable.
    for (Engine::Component* component : object.GetComponents<Engine::Component>())
      if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) container.Inject(*injectable);
  };
}

}  // namespace Implementations::Bootstrap
