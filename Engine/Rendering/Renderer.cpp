/*
 * Keeps the renderer's materials as asset pointers, while callers pass and receive plain shared
 * pointers.
 */
#include "Engine/Rendering/Renderer.h"

namespace Engine {

std::vector<std::shared_ptr<Material>> Renderer::Materials() const {
  std::vector<std::shared_ptr<Material>> materials;
  materials.reserve(_materials.size());
  for (const AssetPtr<Material>& material : _materials) materials.push_back(material.Shared());
  return materials;
}

void Renderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  // Replaces the whole list, so an empty vector leaves the renderer with no materials.
  _materials.assign(materials.begin(), materials.end());
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return _materials.empty() ? nullptr : _materials.front().Shared();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // An empty list has no front() to assign to, so the first material is appended; otherwise only
  // slot 0 changes.
  if (_materials.empty())
    _materials.emplace_back(std::move(material));
  else
    _materials.front() = AssetPtr<Material>(std::move(material));
}

void Renderer::Serialize(JsonArchive& archive) { archive.Field("_materials", _materials); }

}  // namespace Engine
