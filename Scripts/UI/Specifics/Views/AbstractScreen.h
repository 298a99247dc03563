#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class Animator;
}

namespace Implementations::UI {

/// The base of every screen and popup: plays a display and a hide animation
/// through its animator's triggers and reports their ends, which events at the
/// end of the clips call. Setting a trigger neither shows nor hides the
/// element (the UI manager does); without an animator nothing plays and no end
/// is reported. Content: the element's fields, "_animator",
/// "_displayAnimationKey", "_hideAnimationKey".
class AbstractScreen : public Engine::Registered<AbstractScreen, UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AbstractScreen, Game";

  virtual void Display();
  virtual void Hide();
  void OnDisplayAnimationEnded() { OnDisplay.Raise(); }
  void OnHideAnimationEnded() { OnHide.Raise(); }

  Engine::Event<> OnDisplay;
  Engine::Event<> OnHide;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;
  std::string _displayAnimationKey;
  std::string _hideAnimationKey;
};

}  // namespace Implementations::UI
