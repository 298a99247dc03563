#pragma once

// The level run's event records. Each is a plain record of its fields, so they share
// this catalogue header.

namespace Implementations::Gameplay {

/// Fired by the level pipeline once the win or the lose list has run to its end (or
/// stopped at a failing step): the level is over.
struct LevelFinishedEvent {
  bool Won = false;
};

}  // namespace Implementations::Gameplay
