#pragma once

#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

namespace Engine {
class Transform;
}

namespace Implementations::AI::Detail {

/// The straight-line distance in 3D from the own position to the aim's body: the
/// distance to its point less its radius (metres).
struct DistanceMeasure {
  static float Of(const Engine::Transform& own, const AimPoint& aim);
};

/// How far apart the own position and the aim's point lie along z alone (metres).
struct DistanceZMeasure {
  static float Of(const Engine::Transform& own, const AimPoint& aim);
};

/// How far the own forward looks away from the aim's point: the `FacingMeasure`, 0 to
/// 180 (not degrees).
struct FacingAimMeasure {
  static float Of(const Engine::Transform& own, const AimPoint& aim);
};

}  // namespace Implementations::AI::Detail
