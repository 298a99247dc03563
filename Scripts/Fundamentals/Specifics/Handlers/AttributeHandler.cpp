/*
 * Ties two container subscriptions to the enabled state of a component. `OnEnable` resolves the
 * watched container, remembers it and keeps one token per event; `OnDisable` uses these to
 * unsubscribe and then clears them. The two reactions are empty here, for derived classes to
 * override.
 */
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

#include <cassert>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"

namespace Implementations::Fundamentals {

namespace {
IAttributable* AsContainer(Engine::Component* component) { return dynamic_cast<IAttributable*>(component); }
}  // namespace

void AttributeHandler::SetAttributable(Engine::Component* container) {
  assert((container == nullptr || AsContainer(container) != nullptr) && "the watched component must be an attribute container");
  // Where asserts are compiled out, a component that is no container is stored as null.
  _attributable = Engine::ComponentHandle<Engine::Component>(AsContainer(container) ? container : nullptr);
}

// The cast is repeated on each call because a handle read by `Serialize` has not passed the check
// in `SetAttributable`.
IAttributable* AttributeHandler::GetAttributable() const { return AsContainer(_attributable.Get()); }

void AttributeHandler::OnEnable() {
  IAttributable* container = GetAttributable();
  // This return ends only the base step: a derived `OnEnable` carries on after it and has to test
  // the container itself.
  if (container == nullptr) {
    Engine::Log::Warning("{}: an attribute handler is enabled without a container to watch; set one with SetAttributable",
                         GetGameObject().Name());
    return;
  }
  // Kept apart from `_attributable`, which `SetAttributable` may change while the handler is
  // enabled.
  _subscribedTo = _attributable;
  _addedToken = container->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) { HandleAttributeAdding(tag, attribute); },
      Liveness());
  _removedToken = container->OnAttributeRemoved.Subscribe(
      [this](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) { HandleAttributeRemoving(tag, attribute); },
      Liveness());
}

void AttributeHandler::OnDisable() {
  // The tokens belong to the container subscribed at enable, even if another was set since.
  if (IAttributable* container = AsContainer(_subscribedTo.Get())) {
    container->OnAttributeAdded.Unsubscribe(_addedToken);
    container->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  // Once cleared, a repeated disable finds no container and unsubscribes nothing.
  _subscribedTo = {};
  _addedToken = {};
  _removedToken = {};
}

void AttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AbstractHandler::Serialize(archive);
  archive.Field("_attributable", _attributable);
}

void AttributeHandler::HandleAttributeAdding(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&) {}

void AttributeHandler::HandleAttributeRemoving(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&) {}

}  // namespace Implementations::Fundamentals
