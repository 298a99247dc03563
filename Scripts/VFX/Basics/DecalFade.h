#pragma once

namespace Implementations::VFX {

/// How visible a decal is along its particle system's life: fully visible until the
/// normalised time `startFadeTime`, then fading linearly to invisible at the end.
struct DecalFade {
  /// The fade factor from 1 (visible) to 0 for a system `timeSeconds` into a cycle of
  /// `durationSeconds` (0 when the duration is 0); `startFadeTime` of 1 gives 0.
  static float Factor(float timeSeconds, float durationSeconds, float startFadeTime);
};

}  // namespace Implementations::VFX
