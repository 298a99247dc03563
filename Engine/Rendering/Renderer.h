#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Draws its object with a list of materials (one per sub-mesh). Holds the
/// state; the window draws it. Content: "_materials": [{"$asset": key}, ...].
class Renderer : public Engine::Registered<Renderer, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Renderer, Engine";

  /// A copy of the material list; edit it and give it back with `SetMaterials`.
  std::vector<std::shared_ptr<Material>> Materials() const;
  /// Replaces the material list.
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const;
  /// Replaces the first material (adds it to an empty list).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  std::size_t MaterialCount() const { return _materials.size(); }

  void Serialize(JsonArchive& archive) override;

 private:
  std::vector<AssetPtr<Material>> _materials;
};

}  // namespace Engine
