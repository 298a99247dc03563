#include "Units/Specifics/Paths/PathController.h"

#include <cmath>
#include <limits>

#include "Engine/Paths/SplinePathComponent.h"

namespace Implementations::Units {

namespace {
constexpr float kStep = 0.025f;  // of the path's length per sample
}

glm::vec3 PathController::GetClosestPathPosition(const Engine::SplinePathComponent& path, float x) {
  glm::vec3 best = path.EvaluatePosition(0.0f);
  float bestDistance = std::abs(best.x - x);
  if (!(bestDistance < std::numeric_limits<float>::max())) return glm::vec3(0.0f);
  // Accumulated in single precision, as authored paths were tuned against: the last sample
  // lands just below 1.
  for (float t = kStep; t <= 1.0f; t += kStep) {
    const glm::vec3 point = path.EvaluatePosition(t);
    const float distance = std::abs(point.x - x);
    if (!(distance < bestDistance)) break;
    best = point;
    bestDistance = distance;
  }
  return best;
}

}  // namespace Implementations::Units
