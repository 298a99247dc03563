/*
 * Enters the rendering classes in the given registry once the scene types are there.
 */
#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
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
  // Registers from left to right, which puts Renderer ahead of SkinnedMeshRenderer, its subclass.
  // Types derived from Component get a component factory as well.
  RegisterTypes<Material, Mesh, Renderer, SkinnedMeshRenderer, MeshFilter, TextLabel, Camera, LineRenderer>(registry);
}

}  // namespace Engine
