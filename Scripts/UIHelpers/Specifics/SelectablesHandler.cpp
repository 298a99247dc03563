/*
 * Subscribes to the OnSelected event of each listed element and uses it to move a single
 * remembered selection. Every subscription is stored with the handle of its element, so OnDisable
 * can undo exactly what OnEnable set up, even if the list was replaced in between. Selected does
 * the switching and CurrentSelectable reads the result.
 */
#include "UIHelpers/Specifics/SelectablesHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UIHelpers/Basics/ISelectable.h"

namespace Implementations::UIHelpers {

ISelectable* SelectablesHandler::CurrentSelectable() const {
  return dynamic_cast<ISelectable*>(_currentSelectable.Get());
}

void SelectablesHandler::OnEnable() {
  for (const auto& handle : _selectables) {
    Engine::Component* component = handle.Get();
    // The cast of a null component is null too, so an empty handle is skipped silently and just a
    // live component of another type is warned about.
    auto* element = dynamic_cast<ISelectable*>(component);
    if (element == nullptr) {
      if (component != nullptr)
        Engine::Log::Warning("SelectablesHandler on '{}': a listed component is not selectable; it is left out",
                             GetGameObject().Name());
      continue;
    }
    if (element->IsSelected()) _currentSelectable = handle;
    _subscriptions.push_back(
        {handle, element->OnSelected.Subscribe([this](ISelectable& selected) { Selected(selected); }, Liveness())});
  }
}

void SelectablesHandler::OnDisable() {
  for (const Subscription& subscription : _subscriptions)
    if (auto* element = dynamic_cast<ISelectable*>(subscription.element.Get()))
      element->OnSelected.Unsubscribe(subscription.token);
  _subscriptions.clear();
}

void SelectablesHandler::Selected(ISelectable& element) {
  ISelectable* previous = CurrentSelectable();
  // Selecting the chosen element again keeps it chosen.
  if (previous == &element) return;
  if (previous != nullptr) previous->Deselect();
  // The handle stores a component, so the interface reference is cast across to that side of the
  // same object.
  _currentSelectable = Engine::ComponentHandle<Engine::Component>(dynamic_cast<Engine::Component*>(&element));
}

void SelectablesHandler::Serialize(Engine::JsonArchive& archive) { archive.Field("_selectables", _selectables); }

}  // namespace Implementations::UIHelpers
