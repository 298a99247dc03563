#pragma once

namespace Implementations::Effects {

/// The two-step damage flash of "_Whiteness": linear from the value it had when the
/// hit came to the peak over one step, then linear back to 0 over another.
struct WhitenessFlash {
  float from = 0.0f;             ///< whiteness when the flash started
  float peak = 0.7f;             ///< whiteness at the end of the first step
  float stepSeconds = 0.23f;     ///< length of each step

  /// The whiteness `elapsedSeconds` after the start; 0 once both steps are over.
  float ValueAt(float elapsedSeconds) const;
  /// True once both steps are over.
  bool IsOver(float elapsedSeconds) const { return elapsedSeconds >= 2.0f * stepSeconds; }
};

}  // namespace Implementations::Effects
