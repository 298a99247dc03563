#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"

namespace Engine {
class Resolver;
}
namespace Implementations::Conditions {
class Condition;
}

namespace Implementations::MenuTutorial {

/// Starts an authored condition for a menu tutorial and reports when it is met: the
/// condition is injected and initialised; when it has already been satisfied or holds now,
/// `onMet(true)` runs at once, else `onMet(false)` runs at its first `OnSatisfied` (the
/// subscription is dropped first). `Stop` drops a pending subscription.
class ConditionStart {
 public:
  ConditionStart() = default;
  ConditionStart(const ConditionStart&) = delete;
  ConditionStart& operator=(const ConditionStart&) = delete;
  ~ConditionStart() { Stop(); }

  void Start(Engine::Resolver& resolver, std::shared_ptr<Conditions::Condition> condition,
             std::function<void(bool atOnce)> onMet);
  void Stop();
  bool IsWaiting() const { return static_cast<bool>(_satisfied); }

 private:
  std::shared_ptr<Conditions::Condition> _condition;
  Engine::SubscriptionToken _satisfied;
};

}  // namespace Implementations::MenuTutorial
