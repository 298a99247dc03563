/*
 * Applies the shared reference behaviour to materials: copying from another attribute takes over
 * only a reference to a different object, and then raises the events.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Parts/Material.h"
#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A material asset reference.
class MaterialAttribute : public Detail::ReferenceKind<MaterialAttribute, AssetReference<Material>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MaterialAttribute, Game";

  using ReferenceKind::ReferenceKind;
};

}  // namespace Implementations::Fundamentals
