#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ProjectilesFactory.h"

namespace Implementations::Gameplay {

/// Warms the projectile pools when the level opens, so the first shots of a run take
/// pooled instances: one frame after it has been injected (however long after waking
/// that is), it asks the projectiles factory for its warm-up once. Without a projectiles
/// factory in the registry it logs an error and warms nothing.
class AssetsPreloader : public Engine::Registered<AssetsPreloader, Engine::Component>,
                        public Engine::Injectable<AssetsPreloader> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.AssetsPreloader, Game";

  void Construct(Factories::FactoriesManager& factoriesManager);
  void Awake() override;

  /// The frame in which the warm-up was asked for, or 0 before it.
  std::uint64_t PreloadFrame() const { return _preloadFrame; }

 private:
  Engine::Task<> PreloadWhenConstructed();

  std::shared_ptr<Factories::ProjectilesFactory> _projectilesFactory;
  bool _isConstructed = false;
  std::uint64_t _preloadFrame = 0;
};

}  // namespace Implementations::Gameplay
