#pragma once

// Condition kinds that tests steer by hand, for the owners of conditions (tasks, quests).

#include <map>
#include <memory>
#include <string>

#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Conditions/Basics/Condition.h"

namespace TestSupport {

/// The switches that `SwitchCondition`s read; tests clear them in their set-up.
inline std::map<std::string, bool>& ConditionSwitches() {
  static std::map<std::string, bool> switches;
  return switches;
}

/// Holds (once initialised) while its switch is on; `Poke` checks it.
class SwitchCondition final : public Implementations::Conditions::Condition {
 public:
  explicit SwitchCondition(std::string key = {}) : _key(std::move(key)) {}
  bool IsSatisfying() const override { return Initialized() && ConditionSwitches()[_key]; }
  std::shared_ptr<Condition> CopyInstance() const override {
    auto copy = std::make_shared<SwitchCondition>(_key);
    CopyFlagsTo(*copy);
    return copy;
  }
  void Poke() { CheckSatisfying(); }

 private:
  std::string _key;
};

/// Counts what the test adds, towards its target; a copy carries the target only.
class CountCondition final : public Implementations::Conditions::BiggerOrEqualCondition<int> {
 public:
  explicit CountCondition(int target = 0) { SetSatisfyingValue(target); }
  std::shared_ptr<Condition> CopyInstance() const override {
    auto copy = std::make_shared<CountCondition>();
    CopyTargetTo(*copy);
    return copy;
  }
  void Add(int amount) { SetCurrentValue(GetCurrentValue() + amount); }
};

}  // namespace TestSupport
