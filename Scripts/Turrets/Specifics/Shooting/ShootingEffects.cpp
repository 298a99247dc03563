/*
 * Shared helpers for the shoot handlers: two tweens that move or scale a gun and bring it back,
 * and one function that writes a target onto a projectile. The tweens run on after the call
 * returns, and none starts when the gun is gone or the duration is not positive.
 */
#include "Turrets/Specifics/Shooting/ShootingEffects.h"

#include <memory>

#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets::Shooting {

void Recoil(const Engine::ComponentHandle<Engine::Transform>& gun, float offset, float durationSeconds) {
  Engine::Transform* transform = gun.Get();
  if (transform == nullptr || durationSeconds <= 0.0f) return;
  glm::vec3 kicked = transform->LocalPosition();
  // The offset replaces z and is not added to it: a gun resting at 0.1 with offset -0.2 goes to
  // -0.2, not -0.1.
  kicked.z = offset;
  Engine::Tweens::LocalMove(*transform, kicked, durationSeconds * 0.5f)
      ->SetEase(Engine::Ease::InQuad)
      .SetLoops(2, Engine::LoopType::Yoyo);
}

void Pulse(const Engine::ComponentHandle<Engine::Transform>& gun, glm::vec3 scale, float durationSeconds,
           Engine::Ease ease) {
  Engine::Transform* transform = gun.Get();
  if (transform == nullptr || durationSeconds <= 0.0f) return;
  Engine::Tweens::Scale(*transform, scale, durationSeconds)->SetEase(ease).SetLoops(2, Engine::LoopType::Yoyo);
}

void AimProjectile(Combat::Projectile& projectile, const Engine::ComponentHandle<Engine::Component>& target) {
  auto attribute = projectile.GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
  if (!attribute) {
    attribute = std::make_shared<Combat::CombatTargetAttribute>();
    projectile.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, attribute);
  }
  attribute->SetValue(target);
}

}  // namespace Implementations::Turrets::Shooting
