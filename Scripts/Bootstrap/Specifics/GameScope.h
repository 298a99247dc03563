#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Bootstrap {

/// The game's scope of the run. It survives scene loads and registers every
/// run-wide service through two authored installer lists: the services first,
/// then the managers, each in its listed order. Injected from the engine scope,
/// it builds its container as that scope's child, so the engine's systems
/// resolve from it too.
class GameScope : public Engine::Registered<GameScope, Engine::Component>, public Engine::Injectable<GameScope> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Bootstrap.GameScope, Game";

  /// Moves the scope's object into the kept scene.
  void Awake() override;
  /// Ends the scope: the managers' dispose steps run.
  void OnDestroy() override;
  /// Reads or writes both installer lists; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  /// Takes the engine scope that injects it.
  void Construct(Engine::Resolver& engineScope) { _engineScope = &engineScope; }

  /// Builds the container from the installers (a child of the engine scope when
  /// injected, else a root); injects the installers; runs the entry points. Scene
  /// content made afterwards is injected from this scope. Building twice does nothing.
  void Build();

  /// The built scope, or null before `Build`.
  Engine::Resolver* Container() const { return _container.get(); }

  std::vector<std::shared_ptr<Engine::IInstaller>>& ServicesInstallers() { return _servicesInstallers; }
  std::vector<std::shared_ptr<Engine::IInstaller>>& ManagersInstallers() { return _managersInstallers; }

 private:
  std::vector<std::shared_ptr<Engine::IInstaller>> _servicesInstallers;
  std::vector<std::shared_ptr<Engine::IInstaller>> _managersInstallers;
  /// Injects every installer, services first.
  void InjectInstallers(Engine::Resolver& resolver);

  Engine::Resolver* _engineScope = nullptr;
  std::unique_ptr<Engine::Resolver> _container;
};

}  // namespace Implementations::Bootstrap
