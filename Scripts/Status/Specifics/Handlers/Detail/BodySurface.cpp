/*
 * Turns a body renderer into an emission shape: the frame is the renderer's transform, while kind
 * and size come from the primitive of its mesh. Where no solid is found, kind and size keep their
 * defaults.
 */
#include "Status/Specifics/Handlers/Detail/BodySurface.h"

#include <memory>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace Implementations::Status::Detail {

Engine::ParticleEmissionShape BodySurface(const Engine::Renderer* renderer) {
  using Kind = Engine::ParticleEmissionShape::Kind;
  Engine::ParticleEmissionShape shape;
  if (renderer == nullptr) return shape;
  // Set before the mesh is looked up, so the early returns below still give a shape that follows
  // the renderer.
  shape.frame = Engine::ComponentHandle<Engine::Transform>(&renderer->GetTransform());
  std::shared_ptr<Engine::Mesh> mesh;
  // The filter is asked only for renderers that are not skinned; a skinned one with a null mesh
  // does not fall back to it.
  if (const auto* skinned = dynamic_cast<const Engine::SkinnedMeshRenderer*>(renderer))
    mesh = skinned->SharedMesh();
  else if (const auto* filter = renderer->GetGameObject().GetComponent<Engine::MeshFilter>())
    mesh = filter->SharedMesh();
  if (!mesh) return shape;
  switch (mesh->Primitive()) {
    case Engine::PrimitiveShape::Box: shape.kind = Kind::Box; break;
    case Engine::PrimitiveShape::Sphere: shape.kind = Kind::Sphere; break;
    case Engine::PrimitiveShape::Capsule: shape.kind = Kind::Capsule; break;
    case Engine::PrimitiveShape::Cylinder: shape.kind = Kind::Cylinder; break;
    case Engine::PrimitiveShape::Plane:
    case Engine::PrimitiveShape::None: return shape;
  }
  shape.size = mesh->Size();
  return shape;
}

}  // namespace Implementations::Status::Detail
