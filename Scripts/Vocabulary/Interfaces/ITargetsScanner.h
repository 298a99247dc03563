#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {

/// A scanner that keeps the combat targets of a zone up to date (the level's global
/// zone scanner, published under "Global Zone Scanner"). Each entry is the component
/// that implements `ICombatTarget`; a destroyed one reads as none.
class ITargetsScanner {
 public:
  virtual ~ITargetsScanner() = default;

  virtual const std::vector<Engine::ComponentHandle<Engine::Component>>& Targets() const = 0;
};

}  // namespace Implementations::Combat
