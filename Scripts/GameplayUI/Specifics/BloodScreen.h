#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Implementations::GameplayUI {

/// The red frame the HUD flashes round the screen each time the player's health changes.
/// It has no behaviour of its own: its look is its prefab.
class BloodScreen : public UI::AbstractScreen {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.BloodScreen, Game";
  using RegisteredBases = Engine::BasesOf<BloodScreen, UI::AbstractScreen>;
};

}  // namespace Implementations::GameplayUI
