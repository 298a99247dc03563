/*
 * Carries out the bookkeeping of a won level without playing it. The key or a direct call leads to
 * WinAsync, which grants the drops, begins the gameplay, records and completes the level, starts
 * the reward step, ends the gameplay and raises the level. The early exits all come before the
 * gameplay begins, so a run stopped by one leaves no gameplay open and no progress recorded.
 */
#include "Gear/Specifics/Cheats/WinCheatMenu.h"

#ifndef NDEBUG

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Input/Key.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/SpawnConfig.h"
#include "LevelRewards/Specifics/Behaviours/ReceiveWinRewardBehaviour.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"

namespace Implementations::Gear {

void WinCheatMenu::Construct(std::vector<std::shared_ptr<Levels::GameplayDropManager>> gameplayDropManager,
                             std::vector<std::shared_ptr<Levels::ProgressLevelManager>> progressLevelManager,
                             std::vector<std::shared_ptr<Levels::LevelsManager>> levelsManager,
                             std::vector<std::shared_ptr<Gameplay::GameplayManager>> gameplayManager,
                             Engine::Resolver& objectResolver, std::vector<std::shared_ptr<Engine::IKeyState>> keys) {
  _gameplayDropManager = gameplayDropManager.empty() ? nullptr : gameplayDropManager.front().get();
  _progressLevelManager = progressLevelManager.empty() ? nullptr : progressLevelManager.front().get();
  _levelsManager = levelsManager.empty() ? nullptr : levelsManager.front().get();
  _gameplayManager = gameplayManager.empty() ? nullptr : gameplayManager.front().get();
  _objectResolver = &objectResolver;
  _keys = keys.empty() ? nullptr : keys.front().get();
}

void WinCheatMenu::Update() {
  // The levels service is checked here as well, since the level to win is read from it before
  // WinAsync makes its own checks.
  if (_keys == nullptr || _key.empty() || _levelsManager == nullptr) return;
  const auto key = Engine::KeyFromName(_key);
  if (key && _keys->WasPressedThisFrame(*key)) Win(_levelsManager->CurrentLevel());
}

void WinCheatMenu::Win(int level) { WinAsync(level).Forget(); }

Engine::Task<> WinCheatMenu::WinAsync(int level) {
  if (_levelsManager == nullptr || _progressLevelManager == nullptr || _gameplayManager == nullptr) {
    Engine::Log::Error("{}: the menu win cheat was not injected", GetGameObject().Name());
    co_return;
  }
  Engine::Log::Info("Win cheat: level {} is won from the menu", level);
  // Without a drop service the count is 0, so the loop, which uses the pointer unchecked, never
  // runs.
  const int drops = _gameplayDropManager != nullptr ? _gameplayDropManager->GetDropsAmountAtLevel(level) : 0;
  for (int i = 0; i < drops; ++i) {
    // Earlier rounds are not undone when a pick fails: with 3 drops and a failure at i = 2, two
    // grants have already been requested, yet the level is not completed.
    if (!_gameplayDropManager->PickItemReward()) {
      Engine::Log::Error("Could not get drop reward");
      co_return;
    }
    // A refused grant is logged by the drop manager ("Can`t receive drop reward: ..."); the cheat goes on.
    co_await _gameplayDropManager->DropItemReward();
  }
  _gameplayManager->StartGameplay();
  const auto data = _levelsManager->GetCurrentLevelData();
  const auto spawn = data ? data->EnemiesSpawnConfig() : nullptr;
  // Without level data or a spawn configuration, both totals are recorded as 0 and the level is
  // still completed.
  _progressLevelManager->UpdateKills(level, spawn ? spawn->EnemiesAmount() : 0);
  _progressLevelManager->UpdateWaves(level, spawn ? spawn->WavesCount() : 0);
  _progressLevelManager->CompleteLevel(level);
  auto reward = std::make_shared<Rewards::ReceiveWinRewardBehaviour>();
  try {
    if (_objectResolver != nullptr) _objectResolver->Inject(*reward);
    reward->Execute(Engine::CancellationToken::None()).Forget();
  } catch (const std::exception& error) {
    // A failure caught here is only logged, so the gameplay still ends and the level still
    // advances.
    Engine::Log::Error("Win cheat: the win rewards of level {} could not be paid: {}", level, error.what());
  }
  _gameplayManager->EndGameplay();
  _levelsManager->IncreaseLevel();
}

void WinCheatMenu::Serialize(Engine::JsonArchive& archive) { archive.Field("_key", _key); }

}  // namespace Implementations::Gear

#endif
