#pragma once

#include <memory>
#include <string_view>

#include "Engine/Physics/Collider.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Static level geometry: triangles in the object's frame. It never takes a
/// rigid body, and stays out of the world until it has a mesh. Content: "_vertices" (metres) and "_triangles" (three
/// vertex indices each), with the collider fields.
class MeshCollider : public Engine::Registered<MeshCollider, Collider> {
 public:
  static constexpr std::string_view kTypeName = "Engine.MeshCollider, Engine";

  /// The triangles; null until set or read.
  const std::shared_ptr<const TriangleMesh>& Mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

  void Serialize(JsonArchive& archive) override;

 protected:
  ShapeDef Shape() const override;

 private:
  std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace Engine
