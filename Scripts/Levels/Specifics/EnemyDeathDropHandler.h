#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Levels {

class GameplayDropManager;

/// On an enemy: when the enemy dies carrying `WillDropItemAttribute`, grants the
/// level's next drop through the drop manager. When disabled (the enemy goes back
/// to its pool) it takes the mark away, so a reused enemy drops only if marked again.
class EnemyDeathDropHandler : public Fundamentals::AttributeHandler, public Engine::Injectable<EnemyDeathDropHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.EnemyDeathDropHandler, Game";
  using RegisteredBases = Engine::BasesOf<EnemyDeathDropHandler, Fundamentals::AttributeHandler>;

  void Construct(GameplayDropManager& gameplayDropManager) { _gameplayDropManager = &gameplayDropManager; }

  void OnDisable() override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  GameplayDropManager* _gameplayDropManager = nullptr;  // the run's drops, set by Construct
};

}  // namespace Implementations::Levels
