#pragma once

#include <string>

namespace Implementations::Gameplay {

/// What the command line asks of the level run, set by the executable before the game
/// starts and read once by `LevelRunDirector`. One instance for the process.
struct LevelRunOptions {
  /// Level to start directly after start-up; 0 for the normal scene flow.
  int level = 0;
  /// Quit once a level's end list has run (headless runs).
  bool quitAtLevelEnd = false;
  /// File that receives one line per event of the bus; empty for none.
  std::string eventLogFile;

  static LevelRunOptions& Current();
};

}  // namespace Implementations::Gameplay
