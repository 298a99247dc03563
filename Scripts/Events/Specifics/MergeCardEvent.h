#pragma once
#include "Events/Specifics/IEvent.h"
#include "Events/Basics/EventsManager.h"

namespace Game {

/// Fired after a successful in-run merge.
struct MergeCardEvent : IEvent {
  explicit MergeCardEvent(int mergeLevel = 0) : MergeLevel(mergeLevel) {}
  int MergeLevel = 0;
};
}  // namespace Game
