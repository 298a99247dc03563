#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Combat {
class InputAxisAttribute;
class MoveDirectionAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Units {

/// Relays the joystick: while enabled it copies every value of the unit's
/// `InputAxisAttribute` into its `MoveDirectionAttribute` (both under `VariablesTag`),
/// but only while active; a deactivated relay ignores the joystick. Both attributes are
/// looked up when the component wakes.
class InputAxisAttributeHandler : public Engine::Registered<InputAxisAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.InputAxisAttributeHandler, Game";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Writes `axis` into the move direction while active.
  void HandleInputChanges(const glm::vec3& axis);

 private:
  std::shared_ptr<Combat::MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<Combat::InputAxisAttribute> _inputAxisAttribute;
  Engine::SubscriptionToken _inputToken;
};

}  // namespace Implementations::Units
