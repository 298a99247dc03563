#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Gameplay/Basics/AnalyticsService.h"
#include "Gameplay/Basics/IGameplayBehaviour.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Levels/Basics/LevelsManager.h"

namespace Implementations::Gameplay {

/// Tells the analytics service that the current level was won, scored by the waves passed
/// of the scene's gameplay controller ("_gameplayController"); completes at once. Without a
/// controller the score is 0.
class WinLevelAnalyticsBehaviour : public IGameplayBehaviour,
                                   public Engine::Injectable<WinLevelAnalyticsBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.WinLevelAnalyticsBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<WinLevelAnalyticsBehaviour, IGameplayBehaviour>;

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

}  // namespace Implementations::Gameplay
