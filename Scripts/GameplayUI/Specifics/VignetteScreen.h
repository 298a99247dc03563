#pragma once

#include <string_view>

#include "UI/Specifics/Views/AbstractScreen.h"

#include "Engine/Core/Registered.h"

namespace Implementations::GameplayUI {

/// The darkened rim drawn over the field, below the HUD (layer 2). It has no behaviour of
/// its own: its look is its prefab. `UiEffectsController` shows it.
class VignetteScreen : public Engine::Registered<VignetteScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.VignetteScreen, Game";
};

}  // namespace Implementations::GameplayUI
