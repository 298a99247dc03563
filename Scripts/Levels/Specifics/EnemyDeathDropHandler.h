#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Implementations::Levels {

class GameplayDropManager;

/// On an enemy: when the enemy dies carrying `WillDropItemAttribute`, grants the level's
/// next drop through the drop manager, then shows it: a pickup of "_gameplayDrop" taken
/// under "_transform", placed 1.2 m above it at "_defaultDropScale", announced with
/// `DropDroppedEvent` and thrown "_radius" metres in a random ground direction (landing
/// inside the arena, x -8.2..8.2, z 6..45) over 0.75 s. Without a pickup contract the
/// item is granted all the same. When disabled (the enemy goes back to its pool) it
/// takes the mark away, so a reused enemy drops only if marked again.
class EnemyDeathDropHandler : public Engine::Registered<EnemyDeathDropHandler, Fundamentals::AttributeHandler>,
                              public Engine::Injectable<EnemyDeathDropHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.EnemyDeathDropHandler, Game";
  using Contract = ::Services::Assets::ReferenceInstantiateContract<GameplayDrop>;

  void Construct(GameplayDropManager& gameplayDropManager, Assets::AssetsManager& assetsManager,
                 Events::EventsManager& eventsManager) {
    _gameplayDropManager = &gameplayDropManager;
    _assetsManager = &assetsManager;
    _eventsManager = &eventsManager;
  }

  /// The pickup this enemy's drops show, or null.
  const std::shared_ptr<Contract>& GameplayDropContract() const { return _gameplayDrop; }

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  static constexpr glm::vec2 kMaxPosition{8.2f, 45.0f};
  static constexpr glm::vec2 kMinPosition{-8.2f, 6.0f};
  static constexpr float kDuration = 0.75f;

  /// Grants the drop, then spawns and throws its pickup; runs on without the enemy.
  static Engine::Task<> DropRoutine(GameplayDropManager* drops, Assets::AssetsManager* assets,
                                    Events::EventsManager* events, std::shared_ptr<Contract> contract,
                                    glm::vec3 origin, float radius, glm::vec3 scale);

  std::shared_ptr<Contract> _gameplayDrop;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _radius = 3.5f;
  glm::vec3 _defaultDropScale{2.0f, 2.0f, 2.0f};
  GameplayDropManager* _gameplayDropManager = nullptr;  // the run's drops, set by Construct
  Assets::AssetsManager* _assetsManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
};

}  // namespace Implementations::Levels
