#pragma once

namespace Implementations::Units::Detail {

/// The direction movers' velocity factor with no direction given: it falls by half the
/// speed per second while positive (it may dip below 0 for one frame) and is reset to 0
/// once negative.
inline float DecayMoveVelocity(float moveVelocity, float speed, float seconds) {
  if (moveVelocity > 0.0f) return moveVelocity - 0.5f * speed * seconds;
  if (moveVelocity < 0.0f) return 0.0f;
  return moveVelocity;
}

}  // namespace Implementations::Units::Detail
