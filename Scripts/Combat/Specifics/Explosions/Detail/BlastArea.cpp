/*
 * Collects the damage receivers a blast reaches and tells where a receiver's target stands. A
 * sphere query finds colliders, which are then narrowed to distinct receivers by death and by
 * height. Results are added to the caller's list, which is not cleared first.
 */
#include "Combat/Specifics/Explosions/Detail/BlastArea.h"

#include <algorithm>
#include <cmath>

#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat::Detail {

void FindReceivers(glm::vec3 centre, float radius, std::uint32_t layers, float heightMetres, bool skipDead,
                   std::span<Engine::ColliderHandle> results,
                   std::vector<Engine::ComponentHandle<SimpleDamageReceiver>>& receivers) {
  Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
  // Written as a negated comparison so that a NaN radius is turned away along with zero and
  // negative ones.
  if (physics == nullptr || !(radius > 0.0f)) return;
  // Brings physics up to date with transforms moved since the last sync, which the query would
  // otherwise miss.
  physics->SyncTransforms();
  // `results` is the caller's working buffer. Its length limits the colliders, not the receivers,
  // that one blast can consider.
  const int count = physics->World().OverlapSphere(centre, radius, layers, Engine::TriggerMode::Default, results);
  for (int i = 0; i < count; ++i) {
    const Engine::Collider* collider = physics->ColliderOf(results[static_cast<std::size_t>(i)]).Get();
    if (collider == nullptr) continue;
    auto* receiver = collider->GetGameObject().GetComponent<SimpleDamageReceiver>();
    if (receiver == nullptr) continue;
    if (skipDead) {
      // A receiver without a target cannot be told dead, so it stays in.
      const Fundamentals::IAttributable* target = receiver->Target();
      if (target != nullptr && target->ContainAttribute<Gameplay::EffectsTag, DeathAttribute>()) continue;
    }
    // The limit is exclusive: with the centre at y 1 and a height of 2, a receiver at y 2.9 counts
    // and one at y 3 does not.
    if (!(std::abs(receiver->GetGameObject().GetTransform().Position().y - centre.y) < heightMetres)) continue;
    // One hit per receiver, however many of its colliders the blast reaches.
    const Engine::ComponentHandle<SimpleDamageReceiver> handle(receiver);
    if (std::find(receivers.begin(), receivers.end(), handle) == receivers.end()) receivers.push_back(handle);
  }
}

glm::vec3 TargetPosition(const SimpleDamageReceiver& receiver) {
  if (const Fundamentals::IAttributable* target = receiver.Target()) {
    const auto transform = target->GetAttribute<Gameplay::ParametersTag, Fundamentals::TransformAttribute>();
    // A transform attribute may outlive the transform it refers to, so validity is tested before
    // use; otherwise the receiver's own position serves.
    if (transform && transform->Value().IsValid()) return transform->Value().Get()->Position();
  }
  return receiver.GetGameObject().GetTransform().Position();
}

}  // namespace Implementations::Combat::Detail
