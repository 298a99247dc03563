#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Conditions/Basics/CompositeCondition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Conditions {

/// Holds when at least one child holds (an empty list never does); false until initialised. Children are asked live, in order, up to the first that decides.
class OrCondition final : public CompositeCondition, public Engine::Injectable<OrCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.OrCondition, Game";
  using RegisteredBases = Engine::BasesOf<OrCondition, Condition>;

  OrCondition() = default;
  explicit OrCondition(std::vector<std::shared_ptr<Condition>> conditions) : CompositeCondition(std::move(conditions)) {}

  void Construct(Engine::Resolver& resolver) { CompositeCondition::Construct(resolver); }
  bool IsSatisfying() const override;
  std::shared_ptr<Condition> CopyInstance() const override;
};

}  // namespace Implementations::Conditions
