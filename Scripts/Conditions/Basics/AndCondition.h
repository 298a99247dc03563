#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Conditions/Basics/CompositeCondition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Conditions {

/// Holds when every child holds (an empty list holds); false until initialised. Children are asked live, in order, up to the first that decides.
class AndCondition final : public CompositeCondition, public Engine::Injectable<AndCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.AndCondition, Game";
  using RegisteredBases = Engine::BasesOf<AndCondition, Condition>;

  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<Condition>> conditions) : CompositeCondition(std::move(conditions)) {}

  void Construct(Engine::Resolver& resolver) { CompositeCondition::Construct(resolver); }
  bool IsSatisfying() const override;
  std::shared_ptr<Condition> CopyInstance() const override;
};

}  // namespace Implementations::Conditions
