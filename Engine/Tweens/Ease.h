#pragma once

namespace Engine {

/// The curves a tween's progress follows.
enum class Ease {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Evaluates an easing curve.
class Easing {
 public:
  /// The eased progress for `t` in 0 to 1 (clamped); 0 at 0 and 1 at 1 for every curve.
  static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
