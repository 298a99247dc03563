#include "Engine/Rendering/Mesh.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void Mesh::Serialize(JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_vertexCount", _vertexCount);
}

}  // namespace Engine
