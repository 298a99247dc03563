#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Implementations::UI {

class Button;

/// Waits until a press on `_button` ends (released over it or not). `Interrupt`
/// ends the wait without a press. Content: "_button".
class WaitButonClickBehaviour : public Engine::Registered<WaitButonClickBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.WaitButonClickBehaviour, Game";

  ~WaitButonClickBehaviour() override;

  void SetButton(Engine::ComponentHandle<Button> button) { _button = button; }

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Clicked();
  void StopListening();

  Engine::ComponentHandle<Button> _button;
  bool _isClicked = false;
  Engine::ComponentHandle<Button> _listened;  // the button the token belongs to
  Engine::SubscriptionToken _upToken;
};

}  // namespace Implementations::UI
