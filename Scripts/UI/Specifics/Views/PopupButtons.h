#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Button;
}

namespace Implementations::UI {

/// The buttons of a popup and what a tap on each does, subscribed while the popup is
/// enabled: the popup calls `Subscribe` from its enable reaction and `Unsubscribe` from its
/// disable reaction. A second `Subscribe` before the `Unsubscribe` changes nothing, so each
/// tap reaches its handler once; a button the content leaves unset is skipped.
class PopupButtons {
 public:
  struct Binding {
    Engine::ComponentHandle<Engine::Button> button;
    std::function<void()> onClick;
  };

  void Subscribe(std::initializer_list<Binding> bindings);
  void Unsubscribe();
  bool IsSubscribed() const { return !_links.empty(); }

 private:
  struct Link {
    Engine::ComponentHandle<Engine::Button> button;
    Engine::SubscriptionToken token;
  };
  std::vector<Link> _links;
};

/// One asynchronous action of a popup at a time (an equip, a purchase): `TryBegin` answers
/// false while one runs, so a second tap cannot pay or equip twice.
class InFlightGuard {
 public:
  bool TryBegin() {
    if (_running) return false;
    _running = true;
    return true;
  }
  void End() { _running = false; }
  bool IsRunning() const { return _running; }

 private:
  bool _running = false;
};

}  // namespace Implementations::UI
