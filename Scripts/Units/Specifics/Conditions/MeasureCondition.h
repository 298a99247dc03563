#pragma once

#include <memory>
#include <optional>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Units/Specifics/Conditions/ConditionName.h"
#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

namespace Implementations::AI {

/// Holds while a measure of the unit against its aim is at most `_limit`: `TMeasure::Of`
/// of the own transform and the point `TAim::Point` reads from the unit's `VariablesTag`
/// `TAim::Attribute`. False when the own transform is gone or the aim has no point.
/// The attribute is fetched once here: building the condition on a unit without it
/// throws `std::invalid_argument` naming `Name` and the attribute.
template <class TAim, class TMeasure, ConditionName Name>
class MeasureCondition final : public IStateCondition {
 public:
  MeasureCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform, float limit)
      : _aimAttribute(TAim::Require(container, Name.View())), _transform(&transform), _limit(limit) {}

  bool Check() override {
    const Engine::Transform* own = _transform.Get();
    if (own == nullptr) return false;
    const std::optional<Detail::AimPoint> aim = TAim::Point(*_aimAttribute);
    return aim && TMeasure::Of(*own, *aim) <= _limit;
  }

 private:
  std::shared_ptr<typename TAim::Attribute> _aimAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
  float _limit = 0.0f;  ///< in the measure's units
};

}  // namespace Implementations::AI
