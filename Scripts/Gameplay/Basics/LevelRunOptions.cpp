/*
 * Holds one process-wide options object, created with its defaults on first use.
 */
#include "Gameplay/Basics/LevelRunOptions.h"

namespace Implementations::Gameplay {

LevelRunOptions& LevelRunOptions::Current() {
  static LevelRunOptions options;
  return options;
}

}  // namespace Implementations::Gameplay
