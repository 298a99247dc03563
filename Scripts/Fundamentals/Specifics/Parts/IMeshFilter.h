#pragma once

#include "Fundamentals/Specifics/Parts/AssetReference.h"
#include "Fundamentals/Specifics/Parts/Mesh.h"

namespace Implementations::Fundamentals {

/// What the mesh binder needs of a mesh-holder component.
class IMeshFilter {
 public:
  virtual ~IMeshFilter() = default;
  virtual void SetSharedMesh(AssetReference<Mesh> mesh) = 0;
};

}  // namespace Implementations::Fundamentals
