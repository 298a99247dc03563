/*
 * Dresses a skinned renderer in a randomly chosen mesh and material set whenever the component is
 * enabled.
 */
#include "Units/Specifics/Controllers/SkinController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::AI {

void SkinController::Skin::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_mesh", mesh);
  archive.Field("_materials", materials);
}

// Only stores the handle; the renderer is dressed at the next enable.
void SkinController::SetRenderer(Engine::SkinnedMeshRenderer* renderer) {
  _meshRenderer = Engine::ComponentHandle<Engine::SkinnedMeshRenderer>(renderer);
}

void SkinController::OnEnable() {
  Engine::SkinnedMeshRenderer* renderer = _meshRenderer.Get();
  // Also protects the draw below, which has no valid index in an empty list. If both are missing,
  // the warning names the renderer.
  if (renderer == nullptr || _skins.empty()) {
    Engine::Log::Warning("{}: no skin is put on, \"{}\" is empty", GetGameObject().Name(),
                         renderer == nullptr ? "_meshRenderer" : "_skins");
    return;
  }
  // The integer range excludes its end, so three skins give index 0, 1 or 2, and a single skin is
  // always picked.
  const Skin& skin = _skins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_skins.size())))];
  std::vector<std::shared_ptr<Engine::Material>> materials;
  materials.reserve(skin.materials.size());
  // Keeps the order of the skin's list, so each material stays in its slot.
  for (const auto& material : skin.materials) materials.push_back(material.Shared());
  renderer->SetMaterials(materials);
  renderer->SetSharedMesh(skin.mesh.Shared());
}

void SkinController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_meshRenderer", _meshRenderer);
  archive.Field("_skins", _skins);
}

}  // namespace Implementations::AI
