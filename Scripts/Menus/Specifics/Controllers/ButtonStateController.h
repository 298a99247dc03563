#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/ButtonState.h"

namespace Engine {
class Resolver;
}
namespace Implementations::UI {
class Button;
class ButtonStateBehaviour;
}  // namespace Implementations::UI

namespace Implementations::Menus {

/// Plays a button's look for its state: when enabled, and whenever the state changes or a
/// press ends, the look of the current state; while pressed, that look's pressed part. Every
/// state the button takes needs a look: a state without one is reported once, naming the
/// object. Content: "_button", "_buttonStates" (pairs of a `ButtonState` number and a
/// `ButtonStateBehaviour`).
class ButtonStateController : public Engine::Registered<ButtonStateController, Engine::Component>,
                              public Engine::Injectable<ButtonStateController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.ButtonStateController, Game";
  using StateLooks = std::vector<std::pair<UI::ButtonState, std::shared_ptr<UI::ButtonStateBehaviour>>>;

  /// Injects every look's steps.
  void Construct(Engine::Resolver& resolver);

  /// Sets the authored parts: the button and its looks.
  void SetLooks(Engine::ComponentHandle<UI::Button> button, StateLooks looks) {
    _button = button;
    _buttonStates = std::move(looks);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void PlayCurrent(bool pressed);

  Engine::ComponentHandle<UI::Button> _button;
  StateLooks _buttonStates;
  Engine::ComponentHandle<UI::Button> _listened;
  Engine::SubscriptionToken _stateToken, _upToken, _downToken;
  bool _missingReported = false;
};

}  // namespace Implementations::Menus
