#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A renderer component of its scene object (a component implementing `IRenderer`).
class RendererAttribute : public Detail::PartKind<RendererAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.RendererAttribute, Game";

  using PartKind::PartKind;
};

}  // namespace Implementations::Fundamentals
