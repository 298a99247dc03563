#include "Engine/Paths/SplinePathComponent.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

glm::vec3 SplinePathComponent::EvaluatePosition(float t) const {
  return GetTransform().TransformPoint(_path.Evaluate(t));
}

glm::vec3 SplinePathComponent::EvaluateTangent(float t) const {
  // Through the full matrix, so that a non-uniform scale bends the direction as it bends the path.
  const glm::vec3 local = _path.EvaluateTangent(t);
  const glm::vec3 world = glm::vec3(GetTransform().LocalToWorldMatrix() * glm::vec4(local, 0.0f));
  const float length = glm::length(world);
  return length > 0.0f ? world / length : glm::vec3(0.0f);
}

void SplinePathComponent::Serialize(JsonArchive& archive) { archive.Field("_path", _path); }

}  // namespace Engine
