#pragma once

#include <string_view>

#include "Engine/Content/AssetReference.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Gear/Specifics/Handlers/GarmentAttributeHandler.h"

namespace Engine {
class MeshFilter;
class Renderer;
}  // namespace Engine

namespace Implementations::Gear {

/// Adds the worn hat's health as the increment "HatAttribute" and puts the hat on the head:
/// a hat whose item data carry an `ItemMeshAttribute` (`StaticsTag`) naming a mesh asset
/// gives that mesh to "_meshFilter" and hides "_hair"; its `OutlineMeshAttribute` goes to
/// "_outlineMeshFilter" when both are set, and its `MaterialAttribute` to "_renderer"'s first
/// slot. The assets load from the catalogue; a newer hat wins over a load still on its way.
/// A hat without a mesh, or no hat, shows the hair and leaves the hat's mesh holder empty,
/// so no earlier hat stays on the head; a key the catalogue lacks is logged with the hat.
class HelmetAttributeHandler : public Engine::Registered<HelmetAttributeHandler, GarmentAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.HelmetAttributeHandler, Game";

  void SetLook(Engine::Renderer* renderer, Engine::MeshFilter* meshFilter, Engine::MeshFilter* outlineMeshFilter,
               Engine::GameObject* hair);

  /// Reads or writes the base's fields, "_renderer", "_meshFilter", "_outlineMeshFilter" and "_hair".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  const Fundamentals::AttributeClass& SlotClass() const override { return HatAttribute::StaticClass(); }
  std::string_view UpgradeName() const override { return "HatAttribute"; }
  void ApplyLook(const Fundamentals::IAttributable* itemData) override;

 private:
  Engine::ComponentHandle<Engine::Renderer> _renderer;
  Engine::ComponentHandle<Engine::MeshFilter> _meshFilter;
  Engine::ComponentHandle<Engine::MeshFilter> _outlineMeshFilter;
  Engine::ObjectHandle _hair;
  Engine::AssetReference _meshAsset, _outlineAsset, _materialAsset;  // the current loads
  unsigned _look = 0;  // counts looks, so a load that a newer hat overtook is dropped
};

}  // namespace Implementations::Gear
