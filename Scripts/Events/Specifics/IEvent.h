#pragma once

#include "Events/Basics/EventsManager.h"

namespace Game {

/// Marker of event records.
class IEvent {
 public:
  virtual ~IEvent() = default;
};
}  // namespace Game
