/*
 * Sweeps a box through the physics world for the step detector and keeps that box scaled to the
 * projectile's scale attribute. Enabling looks up the attribute, subscribes to its changes and
 * rescales at once; disabling drops the subscription and the scale. The authored size stays in
 * `_baseBoxScale`, while casts read the derived `_boxSize`.
 */
#include "Combat/Specifics/Projectiles/ProjectileBoxCastCollisionDetector.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Combat {

int ProjectileBoxCastCollisionDetector::Cast(glm::vec3 start, glm::vec3 direction, float length,
                                             std::span<Engine::CastHit> hits) {
  Engine::PhysicsSystem* physics = _physics;
  if (physics == nullptr) return 0;
  // The size is halved for the cast: a box of (2, 2, 4) goes in as (1, 1, 2).
  return physics->World().BoxCastAll(start, _boxSize * 0.5f, GetGameObject().GetTransform().Rotation(), direction,
                                     length, _detectionMask, _triggerInteraction, hits);
}

void ProjectileBoxCastCollisionDetector::Enabled(Projectile& projectile) {
  _scaleMultiplierAttribute = projectile.GetAttribute<Equipments::CharacteristicsTag, Equipments::ScaleMultiplierAttribute>();
  if (_scaleMultiplierAttribute)
    _scaleToken = _scaleMultiplierAttribute->OnChanged.Subscribe([this](Fundamentals::IAttribute&) { Rescale(); });
  Rescale();
}

void ProjectileBoxCastCollisionDetector::Disabled() {
  if (_scaleMultiplierAttribute) _scaleMultiplierAttribute->OnChanged.Unsubscribe(_scaleToken);
  _scaleMultiplierAttribute = nullptr;
  _boxSize = _baseBoxScale;
}

void ProjectileBoxCastCollisionDetector::Rescale() {
  // Scales the authored size, not the current one, so changes don't compound: a side of 2 under
  // multipliers 1.5 and then 2 becomes 3 and then 4, not 6.
  _boxSize = _baseBoxScale * (_scaleMultiplierAttribute ? _scaleMultiplierAttribute->Value() : 1.0f);
}

void ProjectileBoxCastCollisionDetector::Serialize(Engine::JsonArchive& archive) {
  ProjectileStepCollisionDetector::Serialize(archive);
  archive.Field("_boxSize", _baseBoxScale);
  _boxSize = _baseBoxScale;
}

}  // namespace Implementations::Combat
