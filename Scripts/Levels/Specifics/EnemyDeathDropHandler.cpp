/*
 * Turns the death of a marked enemy into a pickup on the ground. `HandleAttributeAdding` checks
 * the death and the marker, then starts `DropRoutine` and doesn't wait for it. The routine asks
 * the drop manager for a reward, gets a pickup from the assets manager, fills and places it,
 * announces it and throws it to a spot within the level bounds. The marker must be on the enemy
 * before the death is added.
 */
#include "Levels/Specifics/EnemyDeathDropHandler.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Levels {

void EnemyDeathDropHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                  const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() ||
      !Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
    return;
  Fundamentals::IAttributable* enemy = GetAttributable();
  if (enemy == nullptr || !enemy->ContainAttribute<Gameplay::EffectsTag, WillDropItemAttribute>()) return;
  // Tested after the marker, so the error is logged only for an enemy that should have dropped
  // something.
  if (_gameplayDropManager == nullptr) {
    Engine::Log::Error("{}: a marked enemy died but its drop handler has no drop manager; it must be injected",
                       GetGameObject().Name());
    return;
  }
  const Engine::Transform* at = _transform.Get();
  // Read now, since the enemy may have moved by the time the pickup is placed.
  const glm::vec3 origin = at != nullptr ? at->Position() : GetGameObject().GetTransform().Position();
  // The routine runs on without the enemy, which may go back to its pool meanwhile.
  DropRoutine(_gameplayDropManager, _assetsManager, _eventsManager, _gameplayDrop, origin, _radius, _defaultDropScale)
      .Forget();
}

// Takes its arguments by value, so they live in the coroutine across the awaits and no field of
// the enemy's handler is read.
Engine::Task<> EnemyDeathDropHandler::DropRoutine(GameplayDropManager* drops, Assets::AssetsManager* assets,
                                                  Events::EventsManager* events, std::shared_ptr<Contract> contract,
                                                  glm::vec3 origin, float radius, glm::vec3 scale) {
  const std::optional<Rewards::ItemReward> reward = co_await drops->DropItemReward();
  // Without a reward the routine ends before a pickup is requested.
  if (!reward || !contract || assets == nullptr) co_return;
  assets->EnqueueContract(contract);
  const Engine::ComponentHandle<GameplayDrop> drop = co_await assets->GetAsset<GameplayDrop>(contract);
  GameplayDrop* pickup = drop.Get();
  if (pickup == nullptr) co_return;
  // A reused pickup would otherwise keep the id of its previous use.
  if (const auto uniqueId = pickup->GetAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>())
    uniqueId->RegenerateValue();
  pickup->SetReward(*reward);
  Engine::Transform& transform = pickup->GetGameObject().GetTransform();
  // Detached first, so that no parent's scale multiplies the local scale set below.
  transform.SetParent(nullptr, true);
  transform.SetPosition(origin + glm::vec3(0.0f, 1.2f, 0.0f));
  // Also undoes the shrink to zero left by an earlier collection.
  transform.SetLocalScale(scale);
  // The constructor takes w first, so this is the identity rotation.
  transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Fired before the move starts, so listeners can learn of the pickup while it is still in
  // flight.
  if (events != nullptr) events->Fire(DropDroppedEvent{drop});

  // A random ground direction; a point too near the centre gives none (it lands below).
  glm::vec2 direction(0.0f);
  glm::vec2 point;
  do {
    // Points outside the unit circle are drawn again; keeping the square's corners would favour
    // diagonal directions.
    point = glm::vec2(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
  } while (glm::dot(point, point) > 1.0f);
  if (glm::length(point) > 0.00001f) direction = glm::normalize(point);
  const glm::vec3 start = transform.Position();
  // The direction's y runs along the world's z, as do the y values of the bounds. From x = 3 with
  // direction 0.6 and radius 2, the landing x is 4.2 before clamping.
  const glm::vec3 landing(std::clamp(start.x + direction.x * radius, kMinPosition.x, kMaxPosition.x), 0.0f,
                          std::clamp(start.z + direction.y * radius, kMinPosition.y, kMaxPosition.y));
  Engine::Tweens::Move(transform, landing, kDuration)->SetEase(Engine::Ease::InOutQuad);
}

void EnemyDeathDropHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // The marker counts for one life; left in place, it would make a reused enemy drop again.
  if (Fundamentals::IAttributable* enemy = GetAttributable())
    enemy->RemoveAttribute<Gameplay::EffectsTag, WillDropItemAttribute>();
}

void EnemyDeathDropHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_gameplayDrop", _gameplayDrop);
  archive.Field("_transform", _transform);
  archive.Field("_radius", _radius);
  archive.Field("_defaultDropScale", _defaultDropScale);
}

}  // namespace Implementations::Levels
