#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// The mesh-holder component of its scene object (a component implementing `IMeshFilter`).
class MeshFilterAttribute : public Detail::PartKind<MeshFilterAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MeshFilterAttribute, Game";

  using PartKind::PartKind;
};

}  // namespace Implementations::Fundamentals
