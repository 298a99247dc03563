/*
 * Holds the program-wide pools that map handles to scene object and component addresses, each
 * built on first use; a lookup yields a pointer to the stored address, hence the null test.
 */
#include "Engine/Scene/Detail/SceneSlots.h"

#include "Engine/Scene/ComponentHandle.h"

namespace Engine::Detail {

SlotPool<GameObject, GameObject*>& ObjectSlots() {
  static SlotPool<GameObject, GameObject*> pool("scene object");
  return pool;
}

SlotPool<Component, Component*>& ComponentSlots() {
  static SlotPool<Component, Component*> pool("component");
  return pool;
}

Component* FindComponent(Handle<Component> id) {
  Component* const* found = ComponentSlots().Get(id);
  return found != nullptr ? *found : nullptr;
}

}  // namespace Engine::Detail
