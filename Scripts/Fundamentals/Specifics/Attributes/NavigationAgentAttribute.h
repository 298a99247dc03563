#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::Fundamentals {

/// The unit's navigation agent component. Held by a weak handle; not saved.
class NavigationAgentAttribute : public AbstractAttributeVariable<NavigationAgentAttribute, Engine::ComponentHandle<Engine::Component>> {};

}  // namespace Implementations::Fundamentals
