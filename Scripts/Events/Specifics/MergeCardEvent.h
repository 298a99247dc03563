#pragma once
#include "Events/Specifics/IEvent.h"
#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired after a successful in-run merge.
struct MergeCardEvent : IEvent {
  explicit MergeCardEvent(int mergeLevel = 0) : MergeLevel(mergeLevel) {}
  int MergeLevel = 0;
};
}  // namespace Implementations::Events
