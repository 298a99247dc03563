#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Implementations::GameplayUI {

/// The darkened rim drawn over the field, below the HUD (layer 2). It has no behaviour of
/// its own: its look is its prefab. `UiEffectsController` shows it.
class VignetteScreen : public UI::AbstractScreen {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.VignetteScreen, Game";
  using RegisteredBases = Engine::BasesOf<VignetteScreen, UI::AbstractScreen>;
};

}  // namespace Implementations::GameplayUI
