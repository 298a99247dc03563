#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Implementations::Menus {

/// The task panel's screen (layer 7, a tab of the navigation bar): what it shows, the two
/// task lists with their tabs and timer, is its content.
class TaskScreen : public UI::AbstractScreen {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.TaskScreen, Game";
  using RegisteredBases = Engine::BasesOf<TaskScreen, UI::AbstractScreen>;
};

}  // namespace Implementations::Menus
