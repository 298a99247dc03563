/*
 * Computes two positions for a unit from the barricade spline and its current place, and stores
 * both as attributes on that unit. `SetNewPosition` keeps nothing between calls, so each call
 * draws a new random x.
 */
#include "Units/Specifics/Paths/DashTargetPositionController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Units/Specifics/Paths/PathController.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void DashTargetPositionController::SetBarricadePath(Engine::SplinePathComponent* path) {
  _barricadePath = Engine::ComponentHandle<Engine::SplinePathComponent>(path);
}

void DashTargetPositionController::SetNewPosition(Fundamentals::IAttributable& unit,
                                                  const Engine::Transform& unitTransform) {
  const Engine::SplinePathComponent* barricade = _barricadePath.Get();
  // Returning here leaves both attributes as they were.
  if (barricade == nullptr) {
    Engine::Log::Warning("{}: the dash target controller has no barricade path; set \"_barricadePath\"",
                         GetGameObject().Name());
    return;
  }
  const glm::vec3 u = unitTransform.Position();
  const float x = u.x + Engine::Random::Range(_dashXOffset.x, _dashXOffset.y);
  const glm::vec3 onBarricade = PathController::GetClosestPathPosition(*barricade, x);
  const glm::vec3 start = barricade->EvaluatePosition(0.0f);
  const glm::vec3 end = barricade->EvaluatePosition(1.0f);
  const float oneDashAhead = u.z - _dashDistance;
  glm::vec3 dashTarget = onBarricade;
  // A unit at z 12 with a dash of 5 reaches z 7. A barricade point at z 3 is beyond that, so the
  // dash stops at z 7; one at z 9 is within reach and becomes the dash target itself.
  if (onBarricade.z <= oneDashAhead) {
    // Relies on the path running from smaller to larger x: with ends at -4 and 4, an x of 5.5
    // becomes 4.
    const float clampedX = x < start.x ? start.x : (x > end.x ? end.x : x);
    dashTarget = glm::vec3(clampedX, u.y, oneDashAhead);
  }
  // The move target is the barricade point even when the dash stops short of it.
  Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, Combat::MoveTargetPositionAttribute>(unit)->SetValue(onBarricade);
  Fundamentals::GetOrAddAttribute<Gameplay::VariablesTag, Combat::DashTargetPositionAttribute>(unit)->SetValue(dashTarget);
}

void DashTargetPositionController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_barricadePath", _barricadePath);
  archive.Field("_dashDistance", _dashDistance);
  archive.Field("_dashXOffset", _dashXOffset);
}

}  // namespace Implementations::Units
