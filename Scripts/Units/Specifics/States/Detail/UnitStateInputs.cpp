/*
 * Small helpers that the unit states share for comparing positions, turning and stopping.
 */
#include "Units/Specifics/States/Detail/UnitStateInputs.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Extensions/Specifics/TransformExtensions.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI::Detail {

bool Differ(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  // Compares squares to avoid a root: positions 0.001 apart give about 1e-6 and differ, 0.000001
  // apart give about 1e-12 and count as equal.
  return glm::dot(d, d) >= 1e-10f;
}

void TurnTowards(Engine::Transform& transform, glm::vec3 point, const Combat::RotationSpeedAttribute& rotationSpeed) {
  // A rotation speed of 8 and a 0.02 s frame give a blend of 0.16.
  Extensions::TransformExtensions::LookAtTargetSmooth(transform, point,
                                                      rotationSpeed.Value() * Engine::Time::DeltaTime());
}

void Stop(Combat::MovePositionAttribute& movePosition, const Engine::Transform& transform) {
  movePosition.SetValue(transform.Position());
}

}  // namespace Implementations::AI::Detail
