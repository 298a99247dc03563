#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Events {
class EventsManager;
}

namespace Implementations::Conditions {

/// Counts the levels won after its initialise (one per `GameWonEvent`, whatever the level)
/// and holds once the count reaches the target; it stops listening at its first
/// satisfaction, also when repeatable. One initialised before it is injected starts
/// listening when the injection comes. A copy carries the target.
class WinsCountCondition final : public Engine::Registered<WinsCountCondition, BiggerOrEqualCondition<int>>,
                                 public Engine::Injectable<WinsCountCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.WinsCountCondition, Game";

  ~WinsCountCondition() override;

  void Construct(Events::EventsManager& eventsManager);
  void Initialize() override;
  std::shared_ptr<Condition> CopyInstance() const override;

 protected:
  void OnSatisfying() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();

  Events::EventsManager* _eventsManager = nullptr;
  Engine::SubscriptionToken _won;
};

}  // namespace Implementations::Conditions
