#pragma once

namespace Implementations::Cameras {

/// How much more a camera must show on a screen narrower than the aspect its layout
/// was made for, so the view keeps the layout's width.
struct AspectFit {
  /// k = `targetAspect` / `screenAspect` when that is above 1 (a narrower screen), else 1;
  /// 1 for a screen aspect of 0 or less.
  static float Factor(float targetAspect, float screenAspect);
  /// The vertical field of view (degrees) that shows `factor` times the height of
  /// `fieldOfViewDegrees` at any distance; at most 179 degrees.
  static float FitFieldOfView(float fieldOfViewDegrees, float factor);
};

}  // namespace Implementations::Cameras
