#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::Fundamentals {

/// A particle system component of the object. Held by a weak handle; not saved.
class ParticlesAttribute
    : public AbstractAttributeVariable<ParticlesAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ParticlesAttribute, Game";
};

}  // namespace Implementations::Fundamentals
