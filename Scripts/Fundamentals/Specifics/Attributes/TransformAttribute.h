/*
 * Builds a part attribute on the shared `PartKind` base, with a component handle to
 * `Engine::Transform` as its value; the class adds only its type name and reuses the base's
 * constructors.
 */
#pragma once

#include <string_view>

#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// The transform of its scene object.
class TransformAttribute : public Detail::PartKind<TransformAttribute, Engine::ComponentHandle<Engine::Transform>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.TransformAttribute, Game";

  using PartKind::PartKind;
};

}  // namespace Implementations::Fundamentals
