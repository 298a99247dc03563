#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::AI {

/// A small predicate that guards a transition.
class IStateCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.IStateCondition, Game";
  using RegisteredBases = Engine::BasesOf<IStateCondition>;

  virtual ~IStateCondition() = default;
  virtual bool Check() = 0;
};

}  // namespace Implementations::AI
