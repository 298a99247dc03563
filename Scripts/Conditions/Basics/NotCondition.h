#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Conditions {

/// Holds while its child does not; false until initialised. Repeatable unless authored or
/// saved otherwise. It listens only to the child's `OnChanged` (checking, then passing the
/// change on) and does not switch the child on or off. The child is started before the
/// Not's own first check, so a Not over a condition that already holds does not report
/// at start-up.
class NotCondition final : public Engine::Registered<NotCondition, Condition>, public Engine::Injectable<NotCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.NotCondition, Game";

  NotCondition();
  explicit NotCondition(std::shared_ptr<Condition> condition);
  ~NotCondition() override;

  const std::shared_ptr<Condition>& ChildCondition() const { return _condition; }

  /// Injects the child, then marks the Not constructed.
  void Construct(Engine::Resolver& resolver);
  bool IsSatisfying() const override;
  /// Throws std::logic_error "The condition was not constructed! <child>" when the Not was
  /// not injected (it then counts as initialised); otherwise subscribes to and initialises
  /// the child, activates itself unless satisfied before, and checks.
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;
  /// Reads or writes the base flags and "_condition"; a read without a child fails.
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Satisfy() override;

 private:
  void Unsubscribe();

  std::shared_ptr<Condition> _condition;
  bool _constructed = false;
  Engine::SubscriptionToken _changed;
};

}  // namespace Implementations::Conditions
