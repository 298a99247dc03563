#pragma once

// A developer tool: compiled into Debug builds only, so no shipped build carries it.
#ifndef NDEBUG

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class IKeyState;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Gameplay {
class GameplayController;
class GameplayManager;
}  // namespace Implementations::Gameplay
namespace Implementations::Levels {
class GameplayDropManager;
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::Spawners {
class EnemiesSpawnController;
}

namespace Implementations::Gear {

/// Wins the running level at once while testing: stops the waves, kills every active unit on
/// the layer "Enemy", grants the drops still due from the kill count on (one per drop target
/// the kills have not passed), records the level's full kills and waves and fires
/// `GameWonEvent`. A second press while one runs does nothing. When no drop is left to
/// take it logs "Could not get drop reward" and ends there; a refused grant logs
/// "Can`t receive drop reward" and goes on. Either way it can be used again: the running
/// mark is cleared whenever the cheat ends, and when the component is disabled.
///
/// "_key" (a key name, "F9" by default; empty for none) runs it from the keyboard.
class WinCheatGameplay : public Engine::Registered<WinCheatGameplay, Engine::Component>,
                         public Engine::Injectable<WinCheatGameplay> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.WinCheatGameplay, Game";

  /// Every service is optional: without them the cheat logs that it cannot run.
  void Construct(std::vector<std::shared_ptr<Levels::GameplayDropManager>> gameplayDropManager,
                 std::vector<std::shared_ptr<Levels::ProgressLevelManager>> progressLevelManager,
                 std::vector<std::shared_ptr<Levels::LevelsManager>> levelsManager,
                 std::vector<std::shared_ptr<Gameplay::GameplayManager>> gameplayManager,
                 std::vector<std::shared_ptr<Events::EventsManager>> eventsManager,
                 std::vector<std::shared_ptr<Engine::IKeyState>> keys,
                 std::vector<std::shared_ptr<Engine::PhysicsSystem>> physics = {});

  /// Starts the win (not awaited).
  void Win();
  bool InProgress() const { return _inProgress; }

  void Update() override;
  void OnDisable() override;

  void SetControllers(Gameplay::GameplayController* gameplayController,
                      Spawners::EnemiesSpawnController* enemiesSpawnController);

  /// Reads or writes "_gameplayController", "_enemiesSpawnController" and "_key".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Run(Engine::CancellationToken token);

  Engine::ComponentHandle<Gameplay::GameplayController> _gameplayController;
  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
  std::string _key = "F9";
  Levels::GameplayDropManager* _gameplayDropManager = nullptr;
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  Engine::IKeyState* _keys = nullptr;
  Engine::PhysicsSystem* _physics = nullptr;  // names the enemies' layer
  bool _inProgress = false;
};

}  // namespace Implementations::Gear

#endif
