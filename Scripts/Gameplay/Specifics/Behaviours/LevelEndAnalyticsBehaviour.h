#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Gameplay/Basics/AnalyticsService.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Tells the analytics service that the current level was won (`Won` true) or lost, scored
/// by the waves passed of the scene's gameplay controller ("_gameplayController");
/// completes at once. Without a controller the score is 0. The won and the lost step are
/// two registered types that differ only in what they report.
template <bool Won>
class LevelEndAnalyticsBehaviour : public IGameplayBehaviour,
                                   public Engine::Injectable<LevelEndAnalyticsBehaviour<Won>> {
 public:
  static constexpr std::string_view kTypeName = Won ? "Implementations.Gameplay.WinLevelAnalyticsBehaviour, Game"
                                                    : "Implementations.Gameplay.LoseLevelAnalyticsBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<LevelEndAnalyticsBehaviour, IGameplayBehaviour>;

  void Construct(Levels::LevelsManager& levelsManager, AnalyticsService& analytics) {
    _levelsManager = &levelsManager;
    _analytics = &analytics;
  }
  void SetGameplayController(GameplayController* controller) {
    _gameplayController = Engine::ComponentHandle<GameplayController>(controller);
  }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<GameplayController> _gameplayController;
  Levels::LevelsManager* _levelsManager = nullptr;
  AnalyticsService* _analytics = nullptr;
};

extern template class LevelEndAnalyticsBehaviour<true>;
extern template class LevelEndAnalyticsBehaviour<false>;

using WinLevelAnalyticsBehaviour = LevelEndAnalyticsBehaviour<true>;
using LoseLevelAnalyticsBehaviour = LevelEndAnalyticsBehaviour<false>;

}  // namespace Implementations::Gameplay
