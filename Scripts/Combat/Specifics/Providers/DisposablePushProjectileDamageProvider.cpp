/*
 * Adds a death check and a push-back to the once-per-receiver hit. The hit is delivered first, and
 * only an accepted one can start the push, whose distance and time are scaled down by the target's
 * resistance. The push is a coroutine that spans frames and is not awaited, so it is static and
 * works on component handles that it resolves again after each wait, not on this provider's state.
 */
#include "Combat/Specifics/Providers/DisposablePushProjectileDamageProvider.h"

#include <algorithm>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Attributes/NavigationAgentAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Combat {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;

void DisposablePushProjectileDamageProvider::OnEnable() {
  DisposableProjectileDamageProvider::OnEnable();
  if (Fundamentals::IAttributable* projectile = Source()) {
    // The attribute objects are fetched once per enable, but their values are read at each hit. A
    // changed value is therefore picked up, while a replaced attribute is not until the next
    // enable.
    _hitOffset = projectile->GetAttribute<CharacteristicsTag, Equipments::HitOffsetVectorAttribute>();
    _hitDuration = projectile->GetAttribute<CharacteristicsTag, Equipments::HitDurationAttribute>();
  }
}

bool DisposablePushProjectileDamageProvider::TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) {
  Fundamentals::IAttributable* target = receiver.Target();
  // Tested before the base call, so a dead target is neither damaged nor entered in the list of
  // receivers already hit.
  if (target != nullptr && target->ContainAttribute<EffectsTag, DeathAttribute>()) return false;
  if (!DisposableProjectileDamageProvider::TryProvideDamage(receiver, damageMultiplier)) return false;

  Fundamentals::IAttributable* projectile = Source();
  // True from here on, pushed or not: the damage has been delivered, and the result reports only
  // that.
  if (target == nullptr || projectile == nullptr || !projectile->ContainAttribute<EffectsTag, PushBackEffectAttribute>())
    return true;
  const auto resistanceAttribute = target->GetAttribute<CharacteristicsTag, PushBackResistanceAttribute>();
  const float resistance = resistanceAttribute ? resistanceAttribute->Value() : 0.0f;
  if (resistance >= 1.0f) return true;
  // Distance and time shrink together, so the push speed stays the same. With resistance 0.25,
  // offset 4 and duration 0.2, the target moves 3 units in 0.15 seconds. A negative resistance
  // lengthens both.
  const float part = 1.0f - resistance;
  const float offsetZ = _hitOffset ? _hitOffset->Value().z : 0.0f;
  const float duration = _hitDuration ? _hitDuration->Value() : 0.0f;
  if (auto* component = dynamic_cast<Engine::Component*>(target))
    PushBack(Engine::ComponentHandle<Engine::Component>(component), part * offsetZ, part * duration).Forget();
  return true;
}

Engine::Task<> DisposablePushProjectileDamageProvider::PushBack(Engine::ComponentHandle<Engine::Component> target,
                                                                float offsetZ, float durationSeconds) {
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(target.Get());
  if (unit == nullptr) co_return;
  const auto agentAttribute = unit->GetAttribute<ParametersTag, Fundamentals::NavigationAgentAttribute>();
  const auto transformAttribute = unit->GetAttribute<ParametersTag, Fundamentals::TransformAttribute>();
  // Leaves before anything has been stopped or moved.
  if (!agentAttribute) co_return;
  auto agent = Engine::ComponentHandle<Engine::NavMeshAgent>(dynamic_cast<Engine::NavMeshAgent*>(agentAttribute->Value().Get()));
  if (Engine::NavMeshAgent* a = agent.Get(); a && a->IsOnNavMesh()) a->SetStopped(true);
  const Engine::ComponentHandle<Engine::Transform> transform =
      transformAttribute ? transformAttribute->Value() : Engine::ComponentHandle<Engine::Transform>();
  if (Engine::Transform* t = transform.Get()) {
    const float startZ = t->Position().z;
    float elapsed = 0.0f;
    while (true) {
      Engine::Transform* moved = transform.Get();
      // A target that died and went back to its pool is left where it is.
      if (moved == nullptr || !target.IsValid() || !target.Get()->IsActiveAndEnabled()) co_return;
      // A duration of zero or less gives progress 1 at once, so the whole offset is applied in a
      // single step without waiting.
      const float progress = durationSeconds > 0.0f ? std::min(elapsed / durationSeconds, 1.0f) : 1.0f;
      glm::vec3 position = moved->Position();
      // Measured from the starting z, so frame steps add no drift and the last one lands exactly
      // on the full offset; x and y keep their current values.
      position.z = startZ + offsetZ * progress;
      moved->SetPosition(position);
      if (progress >= 1.0f) break;
      co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
      elapsed += Engine::Time::DeltaTime();
    }
  }
  // Resolved again because frames may have passed: the target can be gone or dead by now, and then
  // its agent must not be started.
  auto* alive = dynamic_cast<Fundamentals::IAttributable*>(target.Get());
  if (alive == nullptr || alive->ContainAttribute<EffectsTag, DeathAttribute>()) co_return;
  if (Engine::NavMeshAgent* a = agent.Get(); a && a->IsOnNavMesh()) a->SetStopped(false);
}

}  // namespace Implementations::Combat
