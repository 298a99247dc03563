/*
 * Fills a type registry with the scene types, the prefab type and the scene call types, which
 * content names by "$type".
 */
#include "Engine/Content/ContentTypes.h"

#include "Engine/Content/ISceneCall.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SetObjectActiveCall.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"

namespace Engine {

void RegisterContentTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterTypes<Prefab>(registry);
  RegisterTypes<ISceneCall, SetObjectActiveCall>(registry);
}

}  // namespace Engine
