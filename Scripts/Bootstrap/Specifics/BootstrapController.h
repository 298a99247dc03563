#pragma once

#include <string_view>

#include "Bootstrap/Specifics/GameScope.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Bootstrap {

/// Fixes the frame rate and screen sleep, then builds the root scope: the only
/// place where the root scope is built. A scope that is missing or fails to build
/// (an installer without its configuration, say) is logged and quits the
/// application with `Loader::StartUpFailedExitCode`.
class BootstrapController : public Engine::Registered<BootstrapController, Engine::Component>,
                            public Engine::Injectable<BootstrapController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Bootstrap.BootstrapController, Game";

  static constexpr int TargetFrameRate = 60;

  void Construct(Engine::Application& application) { _application = &application; }
  void Start() override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetGameScope(GameScope& scope) { _gameScope = Engine::ComponentHandle<GameScope>(&scope); }

 private:
  Engine::ComponentHandle<GameScope> _gameScope;
  Engine::Application* _application = nullptr;
};

}  // namespace Implementations::Bootstrap
