#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class NavMeshAgent;
}

namespace Implementations::Combat {
class MovePositionAttribute;
class MovementSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Units::Detail {

/// The point movers' hold on the unit's `MovePositionAttribute` (under `VariablesTag`)
/// and `MovementSpeedAttribute` (under `CharacteristicsTag`) from enable to disable:
/// every change of the move position calls the mover back, and the movement speed is
/// copied to the agent at once and at every change.
class MoveAttributeLinks {
 public:
  /// Looks both attributes up on `unit` and subscribes to them for as long as `isAlive`
  /// says. Without a move position it links nothing and returns false when
  /// `needsMovePosition` is set; otherwise it links what there is and returns true.
  /// `agent` must outlive the links (it is the mover's own handle).
  bool Link(Fundamentals::IAttributable& unit, const Engine::ComponentHandle<Engine::NavMeshAgent>& agent,
            std::function<void()> onMovePositionChanged, std::function<bool()> isAlive, bool needsMovePosition);
  /// Unsubscribes from both attributes and lets them go.
  void Unlink();

  /// The linked move position, or null.
  const std::shared_ptr<Combat::MovePositionAttribute>& MovePosition() const { return _movePositionAttribute; }

 private:
  std::shared_ptr<Combat::MovePositionAttribute> _movePositionAttribute;
  std::shared_ptr<Combat::MovementSpeedAttribute> _movementSpeedAttribute;
  Engine::SubscriptionToken _positionToken;
  Engine::SubscriptionToken _speedToken;
};

}  // namespace Implementations::Units::Detail
