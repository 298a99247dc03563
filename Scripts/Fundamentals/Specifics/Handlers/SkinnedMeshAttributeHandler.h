#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/SkinnedMeshRendererAttribute.h"
#include "Fundamentals/Specifics/Handlers/Detail/PartBinder.h"

namespace Implementations::Fundamentals {

/// Makes each new mesh of the first `MeshAttribute` under `_tag` the shared mesh
/// of the skinned renderer held by the first `SkinnedMeshRendererAttribute`.
class SkinnedMeshAttributeHandler : public Detail::PartBinder<SkinnedMeshRendererAttribute, MeshAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SkinnedMeshAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<SkinnedMeshAttributeHandler, AttributeHandler>;

 protected:
  void Apply(const AssetReference<Mesh>& mesh) override;
};

}  // namespace Implementations::Fundamentals
