#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Parts/Mesh.h"
#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A mesh asset reference.
class MeshAttribute : public Detail::ReferenceKind<MeshAttribute, AssetReference<Mesh>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MeshAttribute, Game";

  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
