/*
 * Holds the weight inside 0 to 1 on both paths that change it, the setter and the serialized
 * field: 1.4 becomes 1.
 */
#include "Combat/Specifics/HitImpact/RotationConstraint.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

void RotationConstraint::SetWeight(float weight) { _weight = std::clamp(weight, 0.0f, 1.0f); }

void RotationConstraint::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_weight", _weight);
  _weight = std::clamp(_weight, 0.0f, 1.0f);
}

}  // namespace Implementations::Combat
