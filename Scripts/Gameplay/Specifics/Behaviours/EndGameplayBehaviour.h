/*
 * Declares the list step that ends the run; injection supplies the manager through Construct, and
 * Execute then calls it.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Ends the run (`GameplayManager::EndGameplay`): the level clock stops; completes at once.
class EndGameplayBehaviour : public Engine::Registered<EndGameplayBehaviour, IGameplayBehaviour>,
                             public Engine::Injectable<EndGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.EndGameplayBehaviour, Game";

  // Must run before Execute, which uses the pointer without a check. The step does not own the
  // manager, so the manager has to outlive it.
  void Construct(GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  GameplayManager* _gameplayManager = nullptr;
};

}  // namespace Implementations::Gameplay
