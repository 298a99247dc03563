/*
 * Resolves a weak handle through the object pool, giving null when no entry matches.
 */
#include "Engine/Scene/ObjectHandle.h"

#include "Engine/Scene/Detail/SceneSlots.h"

namespace Engine {

GameObject* ObjectHandle::Get() const {
  GameObject* const* found = Detail::ObjectSlots().Get(_id);
  return found != nullptr ? *found : nullptr;
}

}  // namespace Engine
