#pragma once

#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"

namespace Implementations::Fundamentals {

/// The mesh of a garment, put into its mesh holder by the helmet handler.
class ItemMeshAttribute : public Cloneable<ItemMeshAttribute, MeshAttribute> {
 public:
  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
