/*
 * Serializes the mesh reference, the one field this component holds.
 */
#include "Engine/Rendering/MeshFilter.h"

namespace Engine {

void MeshFilter::Serialize(JsonArchive& archive) { archive.Field("_sharedMesh", _sharedMesh); }

}  // namespace Engine
