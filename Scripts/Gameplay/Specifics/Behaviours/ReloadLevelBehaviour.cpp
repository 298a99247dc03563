/*
 * Ends the run, looks up the current level's scene set and awaits the loading manager's switch to
 * it. The loading flag spans that await, the point where another execution could enter.
 */
#include "Gameplay/Specifics/Behaviours/ReloadLevelBehaviour.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Loading/Basics/LoadingData.h"

namespace Implementations::Gameplay {

void ReloadLevelBehaviour::Construct(Loading::LoadingManager& loadingManager, Levels::LevelsManager& levelsManager,
                                     GameplayManager& gameplayManager, Engine::AssetCatalogue& catalogue) {
  _loadingManager = &loadingManager;
  _levelsManager = &levelsManager;
  _gameplayManager = &gameplayManager;
  _catalogue = &catalogue;
}

Engine::Task<bool> ReloadLevelBehaviour::Execute(Engine::CancellationToken) {
  if (_isLoading) co_return false;
  _isLoading = true;
  // Comes before the lookup, so the run has ended even when no scene set can be loaded.
  _gameplayManager->EndGameplay();
  std::shared_ptr<Loading::LoadingData> loadingData;
  const int level = _levelsManager->CurrentLevel();
  if (const auto data = _levelsManager->GetCurrentLevelData()) {
    try {
      loadingData = _catalogue->Load<Loading::LoadingData>(data->LoadingDataKey());
      _catalogue->Release(data->LoadingDataKey());  // the switch holds the set
    } catch (const std::exception& error) {
      Engine::Log::Error("Cannot reload level {}: its scene set '{}' cannot be read: {}", level, data->LoadingDataKey(),
                         error.what());
    }
  } else {
    Engine::Log::Error("Cannot reload level {}: the levels config has no data for it", level);
  }
  // Still null after either logged error; the load is then skipped.
  if (loadingData) co_await _loadingManager->Load(std::move(loadingData));
  // Cleared after a logged error as well, so a later execution can try again.
  _isLoading = false;
  co_return true;
}

}  // namespace Implementations::Gameplay
