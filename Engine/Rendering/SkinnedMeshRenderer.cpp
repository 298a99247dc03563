/*
 * Serializes the inherited material list first, then the renderer's own mesh.
 */
#include "Engine/Rendering/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Serialize(JsonArchive& archive) {
  Renderer::Serialize(archive);
  archive.Field("_sharedMesh", _sharedMesh);
}

}  // namespace Engine
