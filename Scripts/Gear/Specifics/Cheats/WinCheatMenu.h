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
#include "Engine/Tasks/Task.h"

namespace Engine {
class IKeyState;
class Resolver;
}  // namespace Engine
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::Levels {
class GameplayDropManager;
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels

namespace Implementations::Gear {

/// Wins a level from the menu while testing: grants the level's drops one after another
/// (a missing one logs "Could not get drop reward" and ends the cheat, a refused one logs
/// "Can`t receive drop reward" and goes on), begins the gameplay, records the level's kills
/// and waves, completes it, pays its win rewards (the win-list reward step, injected here),
/// ends the gameplay and advances the current level. The level is completed before its
/// rewards are counted, as after a played win, so a second cheat win pays the repeat
/// rewards and not the first win's table again.
///
/// "_key" (a key name, "F9" by default; empty for none) wins the current level.
class WinCheatMenu : public Engine::Registered<WinCheatMenu, Engine::Component>,
                     public Engine::Injectable<WinCheatMenu> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.WinCheatMenu, Game";

  /// Every service is optional: without them the cheat logs that it cannot run.
  void Construct(std::vector<std::shared_ptr<Levels::GameplayDropManager>> gameplayDropManager,
                 std::vector<std::shared_ptr<Levels::ProgressLevelManager>> progressLevelManager,
                 std::vector<std::shared_ptr<Levels::LevelsManager>> levelsManager,
                 std::vector<std::shared_ptr<Gameplay::GameplayManager>> gameplayManager,
                 Engine::Resolver& objectResolver, std::vector<std::shared_ptr<Engine::IKeyState>> keys);

  /// Starts the win of `level` (not awaited).
  void Win(int level);
  /// Completes when the win of `level` has run.
  Engine::Task<> WinAsync(int level);

  void Update() override;

  /// Reads or writes "_key".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _key = "F9";
  Levels::GameplayDropManager* _gameplayDropManager = nullptr;
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  Engine::Resolver* _objectResolver = nullptr;
  Engine::IKeyState* _keys = nullptr;
};

}  // namespace Implementations::Gear

#endif
