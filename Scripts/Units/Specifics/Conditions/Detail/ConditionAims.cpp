/*
 * Supplies the two kinds of aim that conditions can be built on, each as a pair: `Require` fetches
 * the attribute once and throws if it is missing, and `Point` reads its current value on each
 * call. An empty result means there is nothing to aim at now.
 */
#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::AI::Detail {

std::shared_ptr<CombatTargetAim::Attribute> CombatTargetAim::Require(const Fundamentals::IAttributable& unit,
                                                                     std::string_view condition) {
  return RequireVariable<Attribute>(unit, condition, "CombatTargetAttribute");
}

std::optional<AimPoint> CombatTargetAim::Point(const Attribute& attribute) {
  const Combat::ICombatTarget* target = LiveTarget(attribute);
  if (target == nullptr) return std::nullopt;
  // `LiveTarget` has already checked the transform, so it can be dereferenced here.
  return AimPoint{target->Transform()->Position(), target->Radius()};
}

std::shared_ptr<MoveTargetAim::Attribute> MoveTargetAim::Require(const Fundamentals::IAttributable& unit,
                                                                 std::string_view condition) {
  return RequireVariable<Attribute>(unit, condition, "MoveTargetPositionAttribute");
}

std::optional<AimPoint> MoveTargetAim::Point(const Attribute& attribute) {
  const std::optional<glm::vec3>& position = attribute.Value();
  if (!position) return std::nullopt;
  // With a zero radius, `DistanceMeasure` gives the plain distance to the position.
  return AimPoint{*position, 0.0f};
}

}  // namespace Implementations::AI::Detail
