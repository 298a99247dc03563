/*
 * Declares a component that holds a reference to a mesh asset and hands it out as a shared
 * pointer.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Gives its object's renderer a mesh. Content: "_sharedMesh": {"$asset": key}.
class MeshFilter : public Engine::Registered<MeshFilter, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.MeshFilter, Engine";

  std::shared_ptr<Mesh> SharedMesh() const { return _sharedMesh.Shared(); }
  // Takes over the caller's pointer and wraps it as an asset reference, replacing the previous
  // mesh.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = AssetPtr<Mesh>(std::move(mesh)); }

  void Serialize(JsonArchive& archive) override;

 private:
  AssetPtr<Mesh> _sharedMesh;
};

}  // namespace Engine
