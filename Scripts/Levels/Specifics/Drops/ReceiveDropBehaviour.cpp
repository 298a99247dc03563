/*
 * Walks the controller's pickups backwards, giving them a death attribute with a wait after each
 * step; the pickup's own handler does the collecting. An empty list ends it at once, as the signed
 * index starts at -1.
 */
#include "Levels/Specifics/Drops/ReceiveDropBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Levels {

Engine::Task<bool> ReceiveDropBehaviour::Execute(Engine::CancellationToken) {
  GameplayDropController* controller = _gameplayDropController.Get();
  if (controller == nullptr) co_return true;
  // From the end, reading the list afresh: collected pickups leave it as they go.
  for (auto index = static_cast<long long>(controller->NotPickedUpItemRewards().size()) - 1; index >= 0; --index) {
    const auto drops = controller->NotPickedUpItemRewards();
    // The list may have shrunk by more than one during the wait, leaving the index past its end.
    if (index < static_cast<long long>(drops.size()))
      drops[static_cast<std::size_t>(index)]->AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
    co_await Engine::Delay(_delayBetweenDrops, Engine::CancellationToken::None());
    // Resolved again because the controller may have been destroyed during the wait.
    controller = _gameplayDropController.Get();
    if (controller == nullptr) co_return true;
  }
  co_return true;
}

void ReceiveDropBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayDropController", _gameplayDropController);
  archive.Field("_delayBetweenDrops", _delayBetweenDrops);
}

}  // namespace Implementations::Levels
