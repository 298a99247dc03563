/*
 * Passes each announced mesh to the bound part, or does nothing when that part is gone or
 * implements no `IMeshFilter`.
 */
#include "Fundamentals/Specifics/Handlers/MeshAttributeHandler.h"

#include "Fundamentals/Specifics/Parts/IMeshFilter.h"

namespace Implementations::Fundamentals {

void MeshAttributeHandler::Apply(const AssetReference<Mesh>& mesh) {
  if (auto* filter = dynamic_cast<IMeshFilter*>(Part())) filter->SetSharedMesh(mesh);
}

}  // namespace Implementations::Fundamentals
