#pragma once

#include <optional>
#include <string>

namespace Implementations::Gameplay {

/// What the command line asks of the level run, set by the executable before the game
/// starts and read once by `LevelRunDirector`. One instance for the process.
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

  static LevelRunOptions& Current();
};

}  // namespace Implementations::Gameplay
