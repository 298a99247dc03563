/*
 * Reacts to a death attribute on a pickup in two stages: the event is fired at once, while the
 * release waits for the shrink tween to complete. A handle links the two, since the pickup may be
 * gone by then.
 */
#include "Levels/Specifics/Drops/DropDeathHandler.h"

#include <glm/vec3.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tweens/Tweens.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Levels {

void DropDeathHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // Tag and type must both match, so a death attribute under another tag is ignored.
  if (tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() ||
      !Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
    return;
  // On an object that isn't a pickup the attribute stays and nothing else happens.
  auto* drop = dynamic_cast<GameplayDrop*>(GetAttributable());
  if (drop == nullptr) return;
  const Engine::ComponentHandle<GameplayDrop> handle(drop);
  // Fired ahead of either release below, while the handle still resolves to the pickup.
  if (_eventsManager != nullptr) _eventsManager->Fire(DropReceivedEvent{handle});
  Engine::Transform* shrinking = _transform.Get();
  if (shrinking == nullptr) {
    drop->Release();
    return;
  }
  // The callback captures the handle, not `drop`, so a pickup destroyed during the tween is
  // skipped.
  Engine::Tweens::Scale(*shrinking, glm::vec3(0.0f), _scaleDuration)->OnCompleted([handle] {
    if (GameplayDrop* collected = handle.Get()) collected->Release();
  });
}

void DropDeathHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (Fundamentals::IAttributable* drop = GetAttributable())
    drop->RemoveAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

void DropDeathHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_transform", _transform);
  archive.Field("_scaleDuration", _scaleDuration);
}

}  // namespace Implementations::Levels
