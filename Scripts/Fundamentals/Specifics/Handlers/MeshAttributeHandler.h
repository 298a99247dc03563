#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MeshFilterAttribute.h"
#include "Fundamentals/Specifics/Handlers/Detail/PartBinder.h"

namespace Implementations::Fundamentals {

/// Makes each new mesh of the first `MeshAttribute` under `_tag` the shared mesh
/// of the mesh holder held by the first `MeshFilterAttribute`.
class MeshAttributeHandler : public Detail::PartBinder<MeshFilterAttribute, MeshAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MeshAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<MeshAttributeHandler, AttributeHandler>;

 protected:
  void Apply(const AssetReference<Mesh>& mesh) override;
};

}  // namespace Implementations::Fundamentals
