#pragma once

#include <string>
#include <typeindex>

#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Button.h"

namespace Engine {
class JsonArchive;
}

namespace Implementations::Menus {

/// One tab of the navigation bar: its button and the screen class it shows on its layer.
/// Content: "_button", "_screen" (the registered name of a UI element class), "_layer" (7).
class NavigationTab {
 public:
  UI::Button* Button() const { return _button.Get(); }
  const std::string& ScreenName() const { return _screen; }
  /// The screen's class; `void` until read from content.
  std::type_index ScreenClass() const { return _screenClass; }
  int Layer() const { return _layer; }

  void Set(Engine::ComponentHandle<UI::Button> button, std::type_index screenClass, int layer = 7) {
    _button = button;
    _screenClass = screenClass;
    _layer = layer;
  }

  /// Reading fails, naming the member, when "_screen" is not a registered class.
  void Serialize(Engine::JsonArchive& archive);

 private:
  Engine::ComponentHandle<UI::Button> _button;
  std::string _screen;
  std::type_index _screenClass = typeid(void);
  int _layer = 7;
};

}  // namespace Implementations::Menus
