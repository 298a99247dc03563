/*
 * Passes each announced mesh to the bound part, or does nothing when that part is gone or
 * implements no `ISkinnedMeshRenderer`.
 */
#include "Fundamentals/Specifics/Handlers/SkinnedMeshAttributeHandler.h"

#include "Fundamentals/Specifics/Parts/ISkinnedMeshRenderer.h"

namespace Implementations::Fundamentals {

void SkinnedMeshAttributeHandler::Apply(const AssetReference<Mesh>& mesh) {
  if (auto* renderer = dynamic_cast<ISkinnedMeshRenderer*>(Part())) renderer->SetSharedMesh(mesh);
}

}  // namespace Implementations::Fundamentals
