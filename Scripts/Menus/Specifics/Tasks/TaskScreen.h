#pragma once

#include <string_view>

#include "UI/Specifics/Views/AbstractScreen.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Menus {

/// The task panel's screen (layer 7, a tab of the navigation bar): what it shows, the two
/// task lists with their tabs and timer, is its content.
class TaskScreen : public Engine::Registered<TaskScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.TaskScreen, Game";
};

}  // namespace Implementations::Menus
