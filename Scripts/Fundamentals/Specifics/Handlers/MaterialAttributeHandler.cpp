/*
 * Replaces one entry of a renderer's material list when the bound attribute announces a material.
 * The list is fetched, changed at one slot and set back whole.
 */
#include "Fundamentals/Specifics/Handlers/MaterialAttributeHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Fundamentals/Specifics/Parts/IRenderer.h"

namespace Implementations::Fundamentals {

void MaterialAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  PartBinder::Serialize(archive);
  archive.Field("_materialIndex", _materialIndex);
}

void MaterialAttributeHandler::Apply(const AssetReference<Material>& material) {
  // Null both when the part is gone and when it does not implement `IRenderer`; either way the
  // material is dropped without a warning.
  auto* renderer = dynamic_cast<IRenderer*>(Part());
  if (renderer == nullptr) return;
  std::vector<AssetReference<Material>> materials = renderer->GetMaterials();
  // With 2 slots, indices 0 and 1 pass while -1 and 2 warn; an empty list accepts no index.
  if (_materialIndex < 0 || static_cast<std::size_t>(_materialIndex) >= materials.size()) {
    Engine::Log::Warning("{}: material slot {} is outside the renderer's {} slots; the material is not applied",
                         GetGameObject().Name(), _materialIndex, materials.size());
    return;
  }
  materials[static_cast<std::size_t>(_materialIndex)] = material;
  renderer->SetMaterials(std::move(materials));
}

}  // namespace Implementations::Fundamentals
