/*
 * Listens for attributes added to the projectile and, at the first death mark, starts a task that
 * releases it in a later update. Enabling re-arms the one-shot flag; disabling cancels the waiting
 * task and unsubscribes.
 */
#include "Combat/Specifics/Projectiles/ProjectileDeathHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void ProjectileDeathHandler::OnEnable() {
  _cancellation.Begin();
  // The component can be enabled again after a release; a flag left set would make it ignore the
  // next death.
  _releasing = false;
  _projectile = GetGameObject().GetComponent<Projectile>();
  if (_projectile != nullptr)
    _addedToken = _projectile->OnAttributeAdded.Subscribe(
        [this](const auto& tag, const auto& attribute) { HandleAttributeAdding(tag, attribute); });
}

void ProjectileDeathHandler::OnDisable() {
  _cancellation.End();
  if (_projectile != nullptr) _projectile->OnAttributeAdded.Unsubscribe(_addedToken);
  _projectile = nullptr;
}

void ProjectileDeathHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (_releasing || !tag || !attribute || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() ||
      !Fundamentals::IsInstance<DeathAttribute>(*attribute))
    return;
  // Set before the task starts, so a second death mark during the wait does not start another
  // release.
  _releasing = true;
  ReleaseNextFrame(_cancellation.Token()).Forget();
}

Engine::Task<> ProjectileDeathHandler::ReleaseNextFrame(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (_projectile != nullptr) _projectile->Release();
}

}  // namespace Implementations::Combat
