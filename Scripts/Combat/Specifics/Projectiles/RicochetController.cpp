/*
 * Reacts to a projectile's collisions by choosing the nearest other target and sending the
 * projectile there. The choice is made at once in the hit handler, while the re-aim runs a frame
 * later in a coroutine that rewrites the path through `ProjectilesBuilder` and restarts the
 * movement. The two share the projectile's ricochet attributes, and the cancellation scope opened
 * on enable and closed on disable ties a waiting re-aim to its flight.
 */
#include "Combat/Specifics/Projectiles/RicochetController.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectilesBuilder.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Interfaces/ICollisionDetector.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Interfaces/ITargetsScanner.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::VariablesTag;

void RicochetController::Construct(Data::DataManager& dataManager) {
  SetZoneScanner(dataManager.GetData<Engine::Component>("Global Zone Scanner"));
}

void RicochetController::OnEnable() {
  _cancellation.Begin();
  _projectile = GetGameObject().GetComponent<Projectile>();
  _movementController = GetGameObject().GetComponent<ProjectileMovementController>();
  _collisionDetector = GetGameObject().GetComponent<ICollisionDetector>();
  // A projectile without a detector stays subscribed to nothing and so never bounces.
  if (_collisionDetector != nullptr)
    _hitToken = _collisionDetector->OnCollisionDetected().Subscribe([this](const Engine::CastHit& hit) { HandleHit(hit); });
}

void RicochetController::OnDisable() {
  // A re-aim still waiting belongs to this flight: it ends with it.
  _cancellation.End();
  // Must come before the pointer is cleared, as the detector holds a callback that captures
  // `this`.
  if (_collisionDetector != nullptr) _collisionDetector->OnCollisionDetected().Unsubscribe(_hitToken);
  _collisionDetector = nullptr;
  _movementController = nullptr;
  _projectile = nullptr;
}

void RicochetController::HandleHit(const Engine::CastHit&) {
  if (_projectile == nullptr) return;
  // Read at each hit, so that counts the builder added or removed for this shot count.
  const auto ricochets = _projectile->GetAttribute<VariablesTag, RicochetAmountAttribute>();
  // No attribute means that the weapon grants no ricochets, 0 that they are used up; both leave
  // the hit to its other listeners.
  if (!ricochets || ricochets->Value() <= 0) return;
  const auto* scanner = dynamic_cast<const ITargetsScanner*>(_zoneScanner.Get());
  if (scanner == nullptr) return;

  const auto current = _projectile->GetAttribute<VariablesTag, CombatTargetAttribute>();
  // The target to leave out is the one the projectile was aimed at; the hit itself isn't
  // consulted.
  const Engine::Component* currentTarget = current ? current->Value().Get() : nullptr;
  const glm::vec3 here = GetGameObject().GetTransform().Position();
  Engine::ComponentHandle<Engine::Component> best;
  float bestDistance = 0.0f;
  for (const auto& handle : scanner->Targets()) {
    const auto* target = dynamic_cast<const ICombatTarget*>(handle.Get());
    // A handle whose component is gone or is no combat target fails the cast and is skipped.
    if (target == nullptr || handle.Get() == currentTarget) continue;
    const float distance = glm::length(target->CenterPosition() - here);
    // The first candidate is taken whatever its distance. The strict comparison keeps the earlier
    // one on a tie.
    if (!best || distance < bestDistance) {
      best = handle;
      bestDistance = distance;
    }
  }
  const auto reach = _projectile->GetAttribute<VariablesTag, RicochetDistanceAttribute>();
  // With targets at 4 and 7, a reach of 5 picks the one at 4, while a reach of 3 gives up. Setting
  // 0 makes later hits return at the check above without another search.
  if (!best || bestDistance > (reach ? reach->Value() : 0.0f)) {
    ricochets->SetValue(0);
    return;
  }
  // Nobody awaits the task, so the token is what ends it when the component is disabled.
  Ricochet(best, _cancellation.Token()).Forget();
}

// Handle and token are taken by value: the coroutine outlives the call that started it, and
// references to the caller's locals would dangle after the wait.
Engine::Task<> RicochetController::Ricochet(Engine::ComponentHandle<Engine::Component> target,
                                            Engine::CancellationToken token) {
  // Until the next frame, other listeners of the same hit still find the old target and the
  // unspent count.
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  const auto* aim = dynamic_cast<const ICombatTarget*>(target.Get());
  if (_projectile == nullptr || aim == nullptr) co_return;  // the target is gone meanwhile
  if (const auto ricochets = _projectile->GetAttribute<VariablesTag, RicochetAmountAttribute>())
    ricochets->DecreaseValue(1);
  Fundamentals::GetOrAddAttribute<VariablesTag, CombatTargetAttribute>(*_projectile)->SetValue(target);
  const auto device = _projectile->GetAttribute<VariablesTag, DeviceAttribute>();
  // Without a device the path is still set and the projectile keeps its speed and range. The last
  // argument allows a target lower than the projectile to be aimed at as it is.
  ProjectilesBuilder::SetupMovementValues(*_projectile, device ? device->Value().Get() : nullptr, aim->CenterPosition(),
                                          true);
  // Comes last, so the restarted movement finds the new start, end and direction in place.
  if (_movementController != nullptr) _movementController->InitiateMovement();
}

}  // namespace Implementations::Combat
