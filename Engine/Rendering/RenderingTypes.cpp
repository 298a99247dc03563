#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/TextLabel.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneTypes.h"

namespace Engine {

void RegisterRenderingTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  registry.Register<Material>("Engine.Material, Engine", Bases<ISerializable>{});
  registry.Register<Mesh>("Engine.Mesh, Engine", Bases<ISerializable>{});
  RegisterComponent<Renderer>(registry, "Engine.Renderer, Engine", Bases<Component>{});
  RegisterComponent<SkinnedMeshRenderer>(registry, "Engine.SkinnedMeshRenderer, Engine", Bases<Renderer>{});
  RegisterComponent<MeshFilter>(registry, "Engine.MeshFilter, Engine", Bases<Component>{});
  RegisterComponent<TextLabel>(registry, "Engine.TextLabel, Engine", Bases<Component>{});
  RegisterComponent<Camera>(registry, "Engine.Camera, Engine", Bases<Component>{});
}

}  // namespace Engine
