/*
 * Registers four scene types in one call, with the serializable base listed ahead of the types
 * built on it.
 */
#include "Engine/Scene/SceneTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  RegisterTypes<ISerializable, Component, Transform, GameObject>(registry);
}

}  // namespace Engine
