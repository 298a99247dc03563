/*
 * Moves an explosive shot once per frame until its flight ends or its range is spent. Each pass
 * checks the range first, then whether the end position still lies ahead, and only then applies
 * gravity and steps through the inherited MoveTo. Passing the end does not stop the loop: it
 * records an explosion position on the projectile and keeps moving while the flight lasts.
 */
#include "Combat/Specifics/Projectiles/ExplosiveProjectileMovementController.h"

#include <memory>

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {

// A vector shorter than 0.00001 gives zero instead of a division by almost nothing, so the dot
// product in UpdateCycle becomes 0 for it.
glm::vec3 Normalized(glm::vec3 vector) {
  const float length = glm::length(vector);
  return length > 0.00001f ? vector / length : glm::vec3(0.0f);
}

}  // namespace

Engine::Task<> ExplosiveProjectileMovementController::UpdateCycle(std::uint64_t flight) {
  float maxDistance = _maxDistance;
  if (_takeDistanceFromAttribute) {
    const auto range = _attributable->GetAttribute<Equipments::CharacteristicsTag, ProjectileMaxDistanceAttribute>();
    // Without the attribute the range is 0, which a travelled distance of 0 already meets, so the
    // first pass kills the projectile before it moves.
    maxDistance = range ? range->Value() : 0.0f;
  }
  const auto end = Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, EndPositionAttribute>(*_attributable);
  Engine::Transform& transform = GetGameObject().GetTransform();
  while (Flying(flight)) {
    if (_totalDistance >= maxDistance) {
      Kill();
      co_return;
    }
    const glm::vec3 here = transform.Position();
    // With the end at z 10, the projectile at z 10.5 and a velocity along +z, the dot is -1:
    // passed. Exactly at the end, or without velocity, it is 0 and counts as well.
    if (glm::dot(Normalized(end->Value() - here), Normalized(_moveDirectionAttribute->Value())) <= 0.0f) {
      if (auto held = _attributable->GetAttribute<Gameplay::EffectsTag, Equipments::ExplosionEffectAttribute>()) {
        held->SetValue(here);
      } else {
        auto explosion = std::make_shared<Equipments::ExplosionEffectAttribute>();
        explosion->SetValue(here);
        _attributable->AddAttribute<Gameplay::EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, explosion);
      }
      if (!Flying(flight)) co_return;  // the explosion may have ended the projectile
    }
    const float dt = Engine::Time::DeltaTime();
    if (_useGravity) {
      _moveDirectionAttribute->SetValue(_moveDirectionAttribute->Value() + EngineGravity() * dt);
    }
    const glm::vec3 velocity = _moveDirectionAttribute->Value();
    MoveTo(transform.Position() + velocity * dt, velocity);
    // Counts path length, not distance from the start: 20 m/s over 0.02 s adds 0.4 m.
    _totalDistance += glm::length(velocity) * dt;
    co_await Engine::NextFrame(Engine::FramePhase::Update, _cancellation.Token());
  }
}

}  // namespace Implementations::Combat
