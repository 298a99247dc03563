#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class DashZonePositionAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while the unit's dash-zone position lies ahead of it in z: strictly greater
/// than the own z. False while the unit has no dash-zone position yet (it gets one
/// shortly after it spawns).
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `DashZonePositionAttribute` throws `std::invalid_argument`.
class InDashZoneCondition final : public IStateCondition {
 public:
  InDashZoneCondition(const Fundamentals::IAttributable& container, Engine::Transform& transform);

  bool Check() override;

 private:
  std::shared_ptr<Combat::DashZonePositionAttribute> _dashZonePositionAttribute;
  Engine::ComponentHandle<Engine::Transform> _transform;
};

}  // namespace Implementations::AI
