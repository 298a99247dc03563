#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// A renderer of a skinned mesh: materials as any renderer, plus its own shared
/// mesh. Content: "_materials" and "_sharedMesh": {"$asset": key}.
class SkinnedMeshRenderer : public Engine::Registered<SkinnedMeshRenderer, Renderer> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SkinnedMeshRenderer, Engine";

  std::shared_ptr<Mesh> SharedMesh() const { return _sharedMesh.Shared(); }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = AssetPtr<Mesh>(std::move(mesh)); }

  void Serialize(JsonArchive& archive) override;

 private:
  AssetPtr<Mesh> _sharedMesh;
};

}  // namespace Engine
