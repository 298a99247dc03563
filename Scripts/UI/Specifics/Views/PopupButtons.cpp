/*
 * Ties tap handlers to buttons and remembers each subscription so that it can be undone.
 */
#include "UI/Specifics/Views/PopupButtons.h"

#include "Engine/UI/Button.h"

namespace Implementations::UI {

void PopupButtons::Subscribe(std::initializer_list<Binding> bindings) {
  if (IsSubscribed()) return;
  for (const Binding& binding : bindings)
    if (Engine::Button* button = binding.button.Get())
      _links.push_back({binding.button, button->OnClick.Subscribe(binding.onClick)});
}

void PopupButtons::Unsubscribe() {
  for (const Link& link : _links)
    if (Engine::Button* button = link.button.Get()) button->OnClick.Unsubscribe(link.token);
  // Emptying the list is what makes IsSubscribed false and lets the next Subscribe take effect.
  _links.clear();
}

}  // namespace Implementations::UI
