#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {
class CombatTargetAttribute;
class ICombatTarget;
}  // namespace Implementations::Combat

namespace Implementations::AI::Detail {

/// The unit's `VariablesTag` attribute of class T. A unit without one is a broken
/// template: the condition would have nothing to read, so building it fails with
/// `std::invalid_argument` naming the condition and the attribute.
template <class T>
std::shared_ptr<T> RequireVariable(const Fundamentals::IAttributable& container, std::string_view condition,
                                   std::string_view attribute) {
  std::shared_ptr<T> found = container.GetAttribute<Gameplay::VariablesTag, T>();
  if (!found)
    throw std::invalid_argument(std::string(condition) + " needs a " + std::string(attribute) +
                                " under VariablesTag on the unit when it is built; add it to the unit's template");
  return found;
}

/// The combat target the attribute holds, when it is alive, is a combat target and
/// its transform exists; null otherwise.
const Combat::ICombatTarget* LiveTarget(const Combat::CombatTargetAttribute& attribute);

}  // namespace Implementations::AI::Detail
