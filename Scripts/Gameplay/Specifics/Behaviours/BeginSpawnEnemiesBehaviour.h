#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Starts the level's waves on the scene's wave spawner ("_enemiesSpawnController") and
/// completes at once; the waves run on their own. A missing spawner is logged and the step
/// fails, so the level does not wait for enemies that never come.
class BeginSpawnEnemiesBehaviour : public Engine::Registered<BeginSpawnEnemiesBehaviour, IGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.BeginSpawnEnemiesBehaviour, Game";

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner) {
    _enemiesSpawnController = Engine::ComponentHandle<Spawners::EnemiesSpawnController>(spawner);
  }

 private:
  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
};

}  // namespace Implementations::Gameplay
