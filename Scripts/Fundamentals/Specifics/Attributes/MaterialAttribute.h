#pragma once

#include "Fundamentals/Specifics/Parts/Material.h"
#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A material asset reference.
class MaterialAttribute : public Detail::ReferenceKind<MaterialAttribute, AssetReference<Material>> {
 public:
  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
