#pragma once

#include <functional>
#include <memory>

#include "Engine/Injection/Resolver.h"
#include "Gameplay/Basics/LevelRunOptions.h"

namespace Engine {
class Application;
class GameObject;
class NavigationSystem;
class PhysicsSystem;
class SceneLoader;
class SceneManager;
}  // namespace Engine

namespace Implementations::Bootstrap {

/// The process's root container, made by the executable: the engine's systems as
/// it made them and the run's options. Once built it injects
/// the content the scene manager makes (the start and bootstrap scenes); the
/// game scope builds its container as a child of it, so every manager and
/// component reaches these services through its `Construct`. Make it before the
/// scene manager so that it outlives every scope made from it.
class EngineScope {
 public:
  /// The systems the executable made; a run without physics or navigation passes null.
  struct Systems {
    Engine::Application& application;
    Engine::SceneManager& scenes;
    Engine::SceneLoader& loader;
    Engine::PhysicsSystem* physics = nullptr;
    Engine::NavigationSystem* navigation = nullptr;
  };

  explicit EngineScope(Gameplay::LevelRunOptions options = {});
  ~EngineScope();
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;

  /// Builds the container over `systems` and makes it the scene manager's injector.
  /// The systems must outlive the scope; building twice throws `std::logic_error`.
  void Build(const Systems& systems);
  /// The built container; null before `Build`.
  Engine::Resolver* Container() const { return _container.get(); }

  /// An injector for `SceneManager::SetInjector` that injects every injectable
  /// component of an object from `container`, which must outlive its use.
  static std::function<void(Engine::GameObject&)> InjectorOf(Engine::Resolver& container);

 private:
  Gameplay::LevelRunOptions _options;
  std::unique_ptr<Engine::Resolver> _container;
};

}  // namespace Implementations::Bootstrap
