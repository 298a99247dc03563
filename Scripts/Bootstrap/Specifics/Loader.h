#pragma once

#include <string_view>

#include "Engine/Content/AssetReference.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Bootstrap {

/// The one component of the first scene: replaces it by the bootstrap scene.
class Loader : public Engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Bootstrap.Loader, Game";
  using RegisteredBases = Engine::BasesOf<Loader, Engine::Component>;

  /// Starts the single-mode load of the bootstrap scene without waiting for it.
  void Start() override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetBootstrapScene(Engine::AssetReference scene) { _bootstrapScene = std::move(scene); }

 private:
  Engine::AssetReference _bootstrapScene;
};

}  // namespace Implementations::Bootstrap
