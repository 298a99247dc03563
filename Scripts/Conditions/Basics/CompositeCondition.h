#pragma once

#include <memory>
#include <vector>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"

namespace Implementations::Conditions {

/// What `AndCondition` and `OrCondition` share: an ordered list of children that the
/// composite injects, initialises, listens to and switches on and off with itself.
/// A child's satisfaction makes the composite check itself; a child's change is passed
/// on as the composite's own `OnChanged`, without a check.
class CompositeCondition : public Condition {
 public:
  CompositeCondition() = default;
  explicit CompositeCondition(std::vector<std::shared_ptr<Condition>> conditions) : _conditions(std::move(conditions)) {}
  ~CompositeCondition() override;

  const std::vector<std::shared_ptr<Condition>>& Conditions() const { return _conditions; }

  /// Injects every child in list order, so injecting a composite injects the whole tree.
  void Construct(Engine::Resolver& resolver);
  /// The base initialise (a first check against children not yet started), then for each
  /// child in order: subscribe to it and initialise it; then a last check.
  void Initialize() override;
  /// Sets the own flag, then each child's, in order.
  void SetActive(bool value) override;
  /// Reads or writes the base flags and "_conditions"; a null child fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The base satisfy step; a one-shot composite then stops listening to its children.
  void Satisfy() override;
  /// The flags and deep copies of the children, in order, onto `copy`.
  void CopyTo(CompositeCondition& copy) const;

 private:
  struct Subscription {
    Condition* child = nullptr;
    Engine::SubscriptionToken satisfied;
    Engine::SubscriptionToken changed;
  };
  void Unsubscribe();

  std::vector<std::shared_ptr<Condition>> _conditions;
  std::vector<Subscription> _subscriptions;
};

}  // namespace Implementations::Conditions
