#include "Engine/Scene/SceneTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  registry.Register<ISerializable>("Engine.ISerializable, Engine");
  RegisterComponent<Component>(registry, "Engine.Component, Engine", Bases<ISerializable>{});
  RegisterComponent<Transform>(registry, "Engine.Transform, Engine", Bases<Component>{});
  registry.Register<GameObject>("Engine.GameObject, Engine");
}

}  // namespace Engine
