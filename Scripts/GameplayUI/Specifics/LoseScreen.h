#pragma once

#include <string_view>

#include "GameplayUI/Specifics/EndGameScreen.h"

#include "Engine/Core/Registered.h"

namespace Implementations::GameplayUI {

/// The end screen of a lost level: shows the lose rewards of the current level for the
/// share of its enemies killed (kills / the level's enemy count; 0 for a level of no enemies).
class LoseScreen : public Engine::Registered<LoseScreen, EndGameScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.LoseScreen, Game";

 protected:
  void InitializeRewardViews() override;
};

}  // namespace Implementations::GameplayUI
