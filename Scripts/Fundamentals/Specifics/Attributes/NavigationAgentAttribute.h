#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::Fundamentals {

/// The unit's navigation agent component. Held by a weak handle; not saved.
class NavigationAgentAttribute
    : public AbstractAttributeVariable<NavigationAgentAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.NavigationAgentAttribute, Game";
};

}  // namespace Implementations::Fundamentals
