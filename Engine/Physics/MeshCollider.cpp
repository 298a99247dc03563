/*
 * Supplies a triangle mesh as a collider shape and moves it to and from content as two flat
 * arrays, checking the indices on reading.
 */
#include "Engine/Physics/MeshCollider.h"

#include <fmt/format.h>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  _mesh = std::move(mesh);
  RebuildShape();
}

ShapeDef MeshCollider::Shape() const { return ShapeDef::Mesh(_mesh); }

void MeshCollider::Serialize(JsonArchive& archive) {
  Collider::Serialize(archive);
  // The shared mesh is const, so the archive works on copies; without a mesh, both arrays are
  // written empty.
  std::vector<glm::vec3> vertices = _mesh ? _mesh->vertices : std::vector<glm::vec3>{};
  std::vector<std::uint32_t> triangles = _mesh ? _mesh->indices : std::vector<std::uint32_t>{};
  archive.Field("_vertices", vertices);
  archive.Field("_triangles", triangles);
  if (!archive.IsReading()) return;
  if (triangles.size() % 3 != 0)
    archive.Fail(fmt::format("\"_triangles\" to hold three indices per triangle, found {}", triangles.size()));
  for (std::uint32_t index : triangles)
    if (index >= vertices.size())
      archive.Fail(fmt::format("\"_triangles\" to index \"_vertices\" (below {}), found {}", vertices.size(), index));
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = std::move(vertices);
  mesh->indices = std::move(triangles);
  // A new mesh replaces the old one, so other holders of the old pointer keep their triangles
  // unchanged.
  _mesh = std::move(mesh);
}

}  // namespace Engine
