/*
 * Holds the elements of one layer, each with the token of a subscription to its container change
 * event. Adding sets the element's container and subscribes; when the element later reports
 * another container or none, the callback drops it from the list. Hiding therefore only clears the
 * element's container and leaves the removal to that event.
 */
#include "UI/Specifics/UiContainer.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::UI {

void UiContainer::Construct(std::shared_ptr<UiManager> uiManager) {
  _uiManager = std::move(uiManager);
  // A container enabled before its injection registers now.
  if (IsActiveAndEnabled() && _uiManager) _uiManager->RegisterUiContainer(*this);
}

void UiContainer::AddElement(UiElement& element) {
  const Engine::ComponentHandle<UiElement> handle(&element);
  if (std::any_of(_elements.begin(), _elements.end(), [&](const Held& held) { return held.element == handle; })) return;
  // Set before subscribing: a previous holder hears the change and drops the element, while this
  // container is not called for its own add.
  element.SetContainer(this);
  const Engine::SubscriptionToken token = element.OnContainerChanged.Subscribe(
      [this](UiElement& changed) {
        if (changed.Container() != this) RemoveElement(changed);
      },
      Liveness());
  _elements.push_back(Held{handle, token});
}

// Only forgets the element; its container, parent and active state stay as they are.
void UiContainer::RemoveElement(UiElement& element) {
  const Engine::ComponentHandle<UiElement> handle(&element);
  const auto held =
      std::find_if(_elements.begin(), _elements.end(), [&](const Held& h) { return h.element == handle; });
  if (held == _elements.end()) return;
  element.OnContainerChanged.Unsubscribe(held->token);
  _elements.erase(held);
}

UiElement* UiContainer::GetElement(std::type_index elementClass) const {
  // typeid of the dereferenced element gives its runtime class, so a derived element does not
  // match a request for its base class.
  for (const Held& held : _elements)
    if (UiElement* element = held.element.Get();
        element != nullptr && std::type_index(typeid(*element)) == elementClass)
      return element;
  return nullptr;
}

std::vector<UiElement*> UiContainer::Elements() const {
  std::vector<UiElement*> elements;
  for (const Held& held : _elements)
    if (UiElement* element = held.element.Get()) elements.push_back(element);
  return elements;
}

void UiContainer::HideAllElements() {
  // Each hide removes the element from the list, so walk from the end.
  for (std::size_t i = _elements.size(); i-- > 0;) {
    // Handlers run by one hide may remove further elements, so the index can already be past the
    // end.
    if (i >= _elements.size()) continue;
    // An element that is gone cannot report a change, so its entry is erased directly.
    if (UiElement* element = _elements[i].element.Get())
      element->SetContainer(nullptr);
    else
      _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void UiContainer::HideAllElements(std::type_index elementClass) {
  // Walks a copy, since each hide changes `_elements`; the container check skips elements that an
  // earlier hide has already moved.
  for (UiElement* element : Elements())
    if (std::type_index(typeid(*element)) == elementClass && element->Container() == this)
      element->SetContainer(nullptr);
}

void UiContainer::OnEnable() {
  if (_uiManager) _uiManager->RegisterUiContainer(*this);
}

void UiContainer::OnDisable() {
  if (_uiManager) _uiManager->UnregisterUiContainer(*this);
}

void UiContainer::Serialize(Engine::JsonArchive& archive) { archive.Field("_layerOrder", _layerOrder); }

}  // namespace Implementations::UI
