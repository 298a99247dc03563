/*
 * Compares the unit's stored dash-zone position with its transform along z alone, reading both
 * anew at each check; x and y play no part.
 */
#include "Units/Specifics/Conditions/InDashZoneCondition.h"

#include <optional>

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::AI {

InDashZoneCondition::InDashZoneCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform)
    : _dashZonePositionAttribute(Detail::RequireVariable<Combat::DashZonePositionAttribute>(
          container, "InDashZoneCondition", "DashZonePositionAttribute")),
      _transform(&transform) {}

bool InDashZoneCondition::Check() {
  const Engine::Transform* own = _transform.Get();
  const std::optional<glm::vec3>& position = _dashZonePositionAttribute->Value();
  if (own == nullptr || !position) return false;
  // With the zone at z 10, a unit at z 8 passes, while one at z 10 or 12 does not.
  return position->z > own->Position().z;
}

}  // namespace Implementations::AI
