#pragma once

#include <string_view>

#include "GameplayUI/Specifics/EndGameScreen.h"

#include "Engine/Core/Registered.h"

namespace Implementations::GameplayUI {

/// The end screen of a won level: shows the win rewards of the level just won (the levels
/// record has already moved on, so it is the previous level), those of an already completed
/// level once the level has been won more than once.
class WinScreen : public Engine::Registered<WinScreen, EndGameScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.WinScreen, Game";

 protected:
  void InitializeRewardViews() override;
};

}  // namespace Implementations::GameplayUI
