/*
 * Declares the list step that reports a level start; injection supplies both services through
 * Construct, and Execute then uses them.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Gameplay/Basics/AnalyticsService.h"
#include "Levels/Basics/LevelsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Tells the analytics service that the current level started; completes at once.
class StartLevelAnalyticsBehaviour : public Engine::Registered<StartLevelAnalyticsBehaviour, IGameplayBehaviour>,
                                     public Engine::Injectable<StartLevelAnalyticsBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.StartLevelAnalyticsBehaviour, Game";

  // Must run before Execute, which, unlike the win and lose steps, uses both pointers without a
  // null check. Neither service is owned, so both have to outlive the step.
  void Construct(Levels::LevelsManager& levelsManager, AnalyticsService& analytics) {
    _levelsManager = &levelsManager;
    _analytics = &analytics;
  }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  Levels::LevelsManager* _levelsManager = nullptr;
  AnalyticsService* _analytics = nullptr;
};

}  // namespace Implementations::Gameplay
