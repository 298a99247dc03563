#pragma once

#include <memory>
#include <string>

#include "AIStateMachine/Basics/IState.h"
#include "AIStateMachine/Basics/ITransition.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::AI {

/// A finite-state machine: one active state, transitions per source state, and a
/// small keyed store of data the states share.
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  /// The active state, or null.
  virtual const std::shared_ptr<IState>& ActiveState() const = 0;
  /// Exits the active state (if any) and enters `state`.
  virtual void ChangeState(std::shared_ptr<IState> state) = 0;
  /// Appends `transition` to the list of its source state.
  virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;
  /// Sets or replaces the value under `key`.
  virtual void SetData(const std::string& key, std::shared_ptr<Fundamentals::IData> value) = 0;
  /// The value under `key`, or null.
  virtual std::shared_ptr<Fundamentals::IData> FindData(const std::string& key) const = 0;

  /// The value under `key` as a `T`; null when the key is absent, its value is
  /// null or of another class.
  template <class T>
  std::shared_ptr<T> GetData(const std::string& key) const {
    return std::dynamic_pointer_cast<T>(FindData(key));
  }
};

}  // namespace Implementations::AI
