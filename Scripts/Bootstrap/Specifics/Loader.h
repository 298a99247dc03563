#pragma once

#include <string_view>

#include "Engine/Content/AssetReference.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Bootstrap {

/// The one component of the first scene: replaces it by the bootstrap scene.
class Loader : public Engine::Registered<Loader, Engine::Component>, public Engine::Injectable<Loader> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Bootstrap.Loader, Game";
  /// The process exit code of a start-up that failed (content that cannot be loaded).
  static constexpr int StartUpFailedExitCode = 1;

  void Construct(Engine::Application& application) { _application = &application; }

  /// Starts the single-mode load of the bootstrap scene without waiting for it.
  /// When that load fails, the error is logged and the application quits with
  /// `StartUpFailedExitCode`.
  void Start() override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetBootstrapScene(Engine::AssetReference scene) { _bootstrapScene = std::move(scene); }

  /// Asks the application to quit with `StartUpFailedExitCode`.
  static void StopStartUp(Engine::Application& application);

 private:
  Engine::AssetReference _bootstrapScene;
  Engine::Application* _application = nullptr;
};

}  // namespace Implementations::Bootstrap
