#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "GameplayUI/Specifics/EndGameScreen.h"

namespace Implementations::GameplayUI {

/// The end screen of a won level: shows the win rewards of the level just won (the levels
/// record has already moved on, so it is the previous level), those of an already completed
/// level once the level has been won more than once.
class WinScreen : public EndGameScreen {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.WinScreen, Game";
  using RegisteredBases = Engine::BasesOf<WinScreen, EndGameScreen>;

 protected:
  void InitializeRewardViews() override;
};

}  // namespace Implementations::GameplayUI
