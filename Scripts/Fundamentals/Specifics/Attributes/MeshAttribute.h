#pragma once

#include "Fundamentals/Specifics/Parts/Mesh.h"
#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A mesh asset reference.
class MeshAttribute : public Detail::ReferenceKind<MeshAttribute, AssetReference<Mesh>> {
 public:
  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
