#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::Fundamentals {

/// A particle system component of the object. Held by a weak handle; not saved.
class ParticlesAttribute : public AbstractAttributeVariable<ParticlesAttribute, Engine::ComponentHandle<Engine::Component>> {};

}  // namespace Implementations::Fundamentals
