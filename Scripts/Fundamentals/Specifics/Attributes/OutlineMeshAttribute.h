#pragma once

#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"

namespace Implementations::Fundamentals {

/// The outline mesh of a garment.
class OutlineMeshAttribute : public Cloneable<OutlineMeshAttribute, MeshAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
