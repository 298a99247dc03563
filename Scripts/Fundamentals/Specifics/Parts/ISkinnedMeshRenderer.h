#pragma once

#include "Fundamentals/Specifics/Parts/AssetReference.h"
#include "Fundamentals/Specifics/Parts/IRenderer.h"
#include "Fundamentals/Specifics/Parts/Mesh.h"

namespace Implementations::Fundamentals {

/// What the skinned-mesh binder needs of a skinned renderer: a renderer whose shared mesh can be set.
class ISkinnedMeshRenderer : public IRenderer {
 public:
  virtual void SetSharedMesh(AssetReference<Mesh> mesh) = 0;
};

}  // namespace Implementations::Fundamentals
