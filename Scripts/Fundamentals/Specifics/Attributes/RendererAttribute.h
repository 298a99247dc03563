#pragma once

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"

namespace Implementations::Fundamentals {

/// A renderer component of its scene object (a component implementing `IRenderer`).
class RendererAttribute : public Detail::PartKind<RendererAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  using PartKind::PartKind;
};

}  // namespace Implementations::Fundamentals
