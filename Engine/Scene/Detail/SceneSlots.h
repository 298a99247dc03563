#pragma once

#include "Engine/Core/SlotPool.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::Detail {

/// The program's pools behind `ObjectHandle` and `ComponentHandle<T>`: a slot per live object and per
/// component attached to an object, holding its address. Destruction frees the slot at once, so a
/// handle stops resolving while the memory lives on to the end of the frame. Main thread only.
SlotPool<GameObject, GameObject*>& ObjectSlots();
SlotPool<Component, Component*>& ComponentSlots();

}  // namespace Engine::Detail
