#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"

namespace Implementations::Fundamentals {

/// The skinned renderer of a unit's body (a component implementing `ISkinnedMeshRenderer`) that receives a new mesh.
class SkinnedMeshRendererAttribute : public Cloneable<SkinnedMeshRendererAttribute, RendererAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SkinnedMeshRendererAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
