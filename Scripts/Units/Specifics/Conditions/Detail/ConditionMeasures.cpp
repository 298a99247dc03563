/*
 * Turns the own transform and an aim point into one number for a condition to compare.
 */
#include "Units/Specifics/Conditions/Detail/ConditionMeasures.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "AIStateMachine/Basics/FacingMeasure.h"
#include "Engine/Scene/Transform.h"

namespace Implementations::AI::Detail {

float DistanceMeasure::Of(const Engine::Transform& own, const AimPoint& aim) {
  // A point 5 away with radius 1 measures 4; inside the body the result is negative.
  return glm::distance(own.Position(), aim.position) - aim.radius;
}

float DistanceZMeasure::Of(const Engine::Transform& own, const AimPoint& aim) {
  return std::abs(aim.position.z - own.Position().z);
}

float FacingAimMeasure::Of(const Engine::Transform& own, const AimPoint& aim) {
  return FacingMeasure(own.Position(), own.Forward(), aim.position);
}

}  // namespace Implementations::AI::Detail
