/*
 * Links a component's enabled flag, weak handles and cancellation tokens to its owning object and
 * its pool slot.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Detail/SceneSlots.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/SceneRevision.h"

namespace Engine {

Component::~Component() { Detail::ComponentSlots().Destroy(_slot); }

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_state.enabled == enabled) return;
  SceneRevision::Bump();
  _state.enabled = enabled;
  // The new flag is already stored, but a detached or destroyed component, or one on an inactive
  // object, gets no callback now.
  if (_object == nullptr || _state.destroyed || !_object->ActiveInHierarchy()) return;
  if (enabled)
    _object->WakeAndEnable(*this);
  else if (_state.live)
    _object->DisableComponent(*this);
}

ComponentHandle<Component> Component::Handle() const {
  if (_state.destroyed) return {};
  return ComponentHandle<Component>(_slot);
}

CancellationToken Component::DisableCancellationToken() const { return _disableSource.Token(); }

std::function<bool()> Component::Liveness() const {
  // Captures a handle rather than `this`, so the check can be called after the component is gone.
  return [handle = Handle()] { return handle.IsValid(); };
}

}  // namespace Engine
