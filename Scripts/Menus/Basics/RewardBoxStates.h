#pragma once

#include <array>

#include "Levels/Specifics/ProgressData.h"

namespace Implementations::Menus {

/// The progress of a level's waves as a fill: completed waves over the level's wave count,
/// 0 for a level without waves (nothing to fill) and never above 1.
float WavesProgress(int wavesCompleted, int wavesCount);

/// The state a box takes at a refresh: an opened box stays opened; any other is ready when
/// the progress is strictly above its threshold, closed otherwise.
Levels::RewardBoxState RefreshedBoxState(int savedState, float amountToOpen, float progress);

/// True when every box of the record is ready, so one click opens them all.
bool AllBoxesReady(const std::array<int, 2>& casesState);

/// True when every box of the record is opened.
bool AllBoxesOpened(const std::array<int, 2>& casesState);

}  // namespace Implementations::Menus
