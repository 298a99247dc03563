#include "Levels/Specifics/EnemyDeathDropHandler.h"

#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/WillDropItemAttribute.h"

namespace Implementations::Levels {

void EnemyDeathDropHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                  const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() ||
      !Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
    return;
  Fundamentals::IAttributable* enemy = GetAttributable();
  if (enemy == nullptr || !enemy->ContainAttribute<Gameplay::EffectsTag, WillDropItemAttribute>()) return;
  if (_gameplayDropManager == nullptr) {
    Engine::Log::Error("{}: a marked enemy died but its drop handler has no drop manager; it must be injected",
                       GetGameObject().Name());
    return;
  }
  // The grant runs on without the enemy, which may go back to its pool meanwhile.
  _gameplayDropManager->DropItemReward().Forget();
}

void EnemyDeathDropHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (Fundamentals::IAttributable* enemy = GetAttributable())
    enemy->RemoveAttribute<Gameplay::EffectsTag, WillDropItemAttribute>();
}

}  // namespace Implementations::Levels
