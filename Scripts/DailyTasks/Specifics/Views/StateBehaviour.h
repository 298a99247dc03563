#pragma once

#include <memory>

#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/IBehaviour.h"

namespace Implementations::DailyTasks {

/// One entry of a view's state-to-step map: the state's number and the UI step it plays.
/// Kept in a list, so references inside the step are fixed up in place.
struct StateBehaviour {
  int _state = 0;
  std::shared_ptr<UI::IBehaviour> _behaviour;
  void Serialize(Engine::JsonArchive& archive) {
    archive.Field("_state", _state);
    archive.Field("_behaviour", _behaviour);
  }
};

}  // namespace Implementations::DailyTasks
