#pragma once

namespace Implementations::Events {

/// Marks an event record that every handler of one dispatch shares; records
/// without it are copied for each handler.
struct ReferenceEvent {};

}  // namespace Implementations::Events
