#include "Engine/Content/ContentTypes.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"

namespace Engine {

void RegisterContentTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  registry.Register<Prefab>("Engine.Prefab, Engine", Bases<ISerializable>{});
}

}  // namespace Engine
