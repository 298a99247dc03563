#pragma once

#include <string_view>

#include "UI/Specifics/Effects/SlideEffect.h"

#include "Engine/Core/Registered.h"

namespace Implementations::UI {

/// The pointing hint: waits `_interval` (2 s), slides 25 units to the left over
/// `_duration` (2 s, in-out sine) and back, again; see `SlideEffect`.
class PointingEffect : public Engine::Registered<PointingEffect, SlideEffect> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.PointingEffect, Game";

  PointingEffect() { MakePointing(); }
};

}  // namespace Implementations::UI
