#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"

namespace Implementations::Fundamentals {

/// The mesh of a garment, put into its mesh holder by the helmet handler.
class ItemMeshAttribute : public Cloneable<ItemMeshAttribute, MeshAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ItemMeshAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
