#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Levels/Specifics/Drops/GameplayDropController.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Levels {

/// The win-list step that collects every pickup still on the ground of the scene's drop
/// controller ("_gameplayDropController"), from the last landed to the first, waiting
/// "_delayBetweenDrops" seconds of game time (0.2) after each. Their items were granted
/// when the enemies died; this only plays the pickups out.
class ReceiveDropBehaviour : public Engine::Registered<ReceiveDropBehaviour, Gameplay::IGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.ReceiveDropBehaviour, Game";

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Serialize(Engine::JsonArchive& archive) override;

  void SetGameplayDropController(GameplayDropController* controller) {
    _gameplayDropController = Engine::ComponentHandle<GameplayDropController>(controller);
  }

 private:
  Engine::ComponentHandle<GameplayDropController> _gameplayDropController;
  float _delayBetweenDrops = 0.2f;
};

}  // namespace Implementations::Levels
