#pragma once

#include <string_view>

#include "UI/Specifics/Views/AbstractScreen.h"

#include "Engine/Core/Registered.h"

namespace Implementations::GameplayUI {

/// The red frame the HUD flashes round the screen each time the player's health changes.
/// It has no behaviour of its own: its look is its prefab.
class BloodScreen : public Engine::Registered<BloodScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.BloodScreen, Game";
};

}  // namespace Implementations::GameplayUI
