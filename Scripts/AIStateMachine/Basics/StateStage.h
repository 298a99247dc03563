#pragma once

#include <string_view>

namespace Implementations::AI {

/// A state's progress: running until it says it is done.
enum class StateStage {
  Running = 0,
  Completed = 1,
};

/// "Running" or "Completed", as shown by the machine's inspection text.
constexpr std::string_view StateStageName(StateStage stage) {
  return stage == StateStage::Completed ? "Completed" : "Running";
}

}  // namespace Implementations::AI
