/*
 * Copying from another attribute goes through `SetValue`, which stores before it raises;
 * `Serialize` itself raises nothing.
 */
#include "Vocabulary/Attributes/RotationOffsetAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Combat {

void RotationOffsetAttribute::SetValue(const glm::vec3& eulerDegrees) {
  _value = eulerDegrees;
  OnChanged.Raise(*this);
}

void RotationOffsetAttribute::SetInstance(const Fundamentals::IAttribute* attribute) {
  // An attribute that fails the cast leaves the angles unchanged and raises no event.
  if (const auto* other = Fundamentals::AttributeCast<RotationOffsetAttribute>(attribute)) SetValue(other->_value);
}

void RotationOffsetAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_value", _value); }

}  // namespace Implementations::Combat
