#pragma once

#include <string_view>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Ends the run and loads the current level's scene set again. A second execution while
/// a reload is under way returns false at once and changes nothing. A level without data
/// or a scene set that cannot be read is logged and the step returns true: the run has ended.
class ReloadLevelBehaviour : public Engine::Registered<ReloadLevelBehaviour, IGameplayBehaviour>,
                             public Engine::Injectable<ReloadLevelBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.ReloadLevelBehaviour, Game";

  void Construct(Loading::LoadingManager& loadingManager, Levels::LevelsManager& levelsManager,
                 GameplayManager& gameplayManager, Engine::AssetCatalogue& catalogue);

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  Loading::LoadingManager* _loadingManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  GameplayManager* _gameplayManager = nullptr;
  Engine::AssetCatalogue* _catalogue = nullptr;
  bool _isLoading = false;
};

}  // namespace Implementations::Gameplay
