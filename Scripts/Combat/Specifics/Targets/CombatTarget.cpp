/*
 * Resolves the target's component handles anew on each call, so callers must expect null from a
 * reference that is unset.
 */
#include "Combat/Specifics/Targets/CombatTarget.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Combat {

Fundamentals::IAttributable* CombatTarget::Attributable() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
}

// Tries the centre, then the body, then falls back to the world origin. A result of (0, 0, 0) can
// therefore mean that neither reference resolved.
glm::vec3 CombatTarget::CenterPosition() const {
  if (const Engine::Transform* center = _center.Get()) return center->Position();
  if (const Engine::Transform* body = _transform.Get()) return body->Position();
  return glm::vec3(0.0f);
}

void CombatTarget::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_transform", _transform);
  archive.Field("_center", _center);
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_priority", _priority);
  archive.Field("_radius", _radius);
}

}  // namespace Implementations::Combat
