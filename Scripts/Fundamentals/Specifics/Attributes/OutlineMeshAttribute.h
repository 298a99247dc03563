/*
 * Gives the outline mesh an attribute class of its own on top of `MeshAttribute`, adding only a
 * type name and the inherited constructors.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"

namespace Implementations::Fundamentals {

/// The outline mesh of a garment.
class OutlineMeshAttribute : public Cloneable<OutlineMeshAttribute, MeshAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.OutlineMeshAttribute, Game";

  using Cloneable::Cloneable;
};

}  // namespace Implementations::Fundamentals
