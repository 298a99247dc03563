#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Levels/Basics/LevelsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Raises the current level number by one; completes at once. Steps after it read the next level.
class IncreaseLevelBehaviour : public Engine::Registered<IncreaseLevelBehaviour, IGameplayBehaviour>,
                               public Engine::Injectable<IncreaseLevelBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.IncreaseLevelBehaviour, Game";

  void Construct(Levels::LevelsManager& levelsManager) { _levelsManager = &levelsManager; }

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;

 private:
  Levels::LevelsManager* _levelsManager = nullptr;
};

}  // namespace Implementations::Gameplay
