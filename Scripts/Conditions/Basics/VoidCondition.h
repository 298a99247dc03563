#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/Condition.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Conditions {

/// Always holds: its initialise satisfies it (when active) and then runs the satisfy step
/// once more, so a repeatable one reports twice there. A copy is a fresh, one-shot,
/// inactive instance.
class VoidCondition final : public Engine::Registered<VoidCondition, Condition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.VoidCondition, Game";

  bool IsSatisfying() const override { return true; }
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override { return std::make_shared<VoidCondition>(); }
};

}  // namespace Implementations::Conditions
