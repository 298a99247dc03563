#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Material;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Implementations::AI {

/// Dresses an enemy in one of its skins: at each enable it picks one entry of `_skins`
/// uniformly at random and gives the skinned renderer that entry's materials, then its mesh.
/// An empty list is refused with a warning naming the object.
///
/// Content: "_meshRenderer" (the skinned renderer) and "_skins": a list of
/// {"_mesh": {"$asset": key}, "_materials": [{"$asset": key}, ...]}.
class SkinController : public Engine::Registered<SkinController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.SkinController, Game";

  /// One look: a mesh and the materials drawn on it.
  struct Skin {
    Engine::AssetPtr<Engine::Mesh> mesh;
    std::vector<Engine::AssetPtr<Engine::Material>> materials;

    void Serialize(Engine::JsonArchive& archive);
  };

  void OnEnable() override;

  void SetRenderer(Engine::SkinnedMeshRenderer* renderer);
  void SetSkins(std::vector<Skin> skins) { _skins = std::move(skins); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::SkinnedMeshRenderer> _meshRenderer;
  std::vector<Skin> _skins;
};

}  // namespace Implementations::AI
