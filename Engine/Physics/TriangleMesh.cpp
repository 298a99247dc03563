#include "Engine/Physics/TriangleMesh.h"

namespace Engine {

TriangleMesh TriangleMesh::Box(glm::vec3 e) {
  TriangleMesh mesh;
  // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
  for (int i = 0; i < 8; ++i) mesh.vertices.push_back({i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z});
  // Each face wound clockwise seen from outside.
  mesh.indices = {
      2, 6, 7, 2, 7, 3,  // +y
      0, 1, 5, 0, 5, 4,  // -y
      1, 3, 7, 1, 7, 5,  // +x
      0, 4, 6, 0, 6, 2,  // -x
      4, 5, 7, 4, 7, 6,  // +z
      0, 2, 3, 0, 3, 1,  // -z
  };
  return mesh;
}

}  // namespace Engine
