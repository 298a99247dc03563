#pragma once

#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"

namespace Implementations::Fundamentals {

/// The skinned renderer of a unit's body (a component implementing `ISkinnedMeshRenderer`) that receives a new mesh.
class SkinnedMeshRendererAttribute : public Cloneable<SkinnedMeshRendererAttribute, RendererAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
