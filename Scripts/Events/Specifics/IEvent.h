#pragma once

namespace Implementations::Events {

/// Marker of event records.
class IEvent {
 public:
  virtual ~IEvent() = default;
};

}  // namespace Implementations::Events
