#pragma once

#include <optional>
#include <string>

namespace Implementations::Gameplay {

/// What the command line asks of the level run: made by the executable, which hands it
/// to the engine scope; read through injection by `LevelRunDirector` and the level-up screen.
struct LevelRunOptions {
  /// Level to start directly after start-up, as asked (a number that is no level is reported
  /// with the real range); none for the normal scene flow.
  std::optional<int> level;
  /// Quit once a level's end list has run (headless runs).
  bool quitAtLevelEnd = false;
  /// Level-up choices pick a card by themselves, with the run's seeded random source (runs
  /// without a window).
  bool autoPickLevelUps = false;
  /// File that receives one line per event of the bus; empty for none.
  std::string eventLogFile;
};

}  // namespace Implementations::Gameplay
