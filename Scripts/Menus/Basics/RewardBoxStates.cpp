/*
 * Pure rules that turn wave counts into a fill, and the fill into box states stored as plain ints.
 */
#include "Menus/Basics/RewardBoxStates.h"

#include <algorithm>

namespace Implementations::Menus {

using Levels::RewardBoxState;

float WavesProgress(int wavesCompleted, int wavesCount) {
  if (wavesCount <= 0) return 0.0f;
  return std::clamp(static_cast<float>(wavesCompleted) / static_cast<float>(wavesCount), 0.0f, 1.0f);
}

RewardBoxState RefreshedBoxState(int savedState, float amountToOpen, float progress) {
  // Checked first, so a box already paid out can't turn ready again.
  if (savedState == static_cast<int>(RewardBoxState::Opened)) return RewardBoxState::Opened;
  // The comparison is strict: 5 of 10 waves give 0.5 and leave a box with threshold 0.5 closed, 6
  // of 10 make it ready.
  return amountToOpen < progress ? RewardBoxState::Ready : RewardBoxState::Closed;
}

bool AllBoxesReady(const std::array<int, 2>& casesState) {
  return std::all_of(casesState.begin(), casesState.end(),
                     [](int state) { return state == static_cast<int>(RewardBoxState::Ready); });
}

bool AllBoxesOpened(const std::array<int, 2>& casesState) {
  return std::all_of(casesState.begin(), casesState.end(),
                     [](int state) { return state == static_cast<int>(RewardBoxState::Opened); });
}

}  // namespace Implementations::Menus
