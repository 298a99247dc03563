/*
 * Declares the list step that starts the run; injection supplies the manager through Construct,
 * and Execute then calls it.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Starts the run (`GameplayManager::StartGameplay`); completes at once.
class StartGameplayBehaviour : public Engine::Registered<StartGameplayBehaviour, IGameplayBehaviour>,
                               public Engine::Injectable<StartGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.StartGameplayBehaviour, Game";

  // Must run before Execute, which uses the pointer without a check. The manager is not owned and
  // has to outlive the step.
  void Construct(GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  GameplayManager* _gameplayManager = nullptr;
};

}  // namespace Implementations::Gameplay
