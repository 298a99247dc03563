#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/Task.h"
#include "MenuTutorial/Specifics/MenuTutorialStartController.h"

namespace Implementations::MenuTutorial {

/// Starts the hat-equipping lesson once its condition is met: when the support upgrade popup
/// is open it waits, testing each frame, until the popup is closed, then completes its start step.
class EquipHatTutorialController final
    : public Engine::Registered<EquipHatTutorialController, MenuTutorialStartController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.EquipHatTutorialController, Game";
  /// Completes the start step once no support upgrade popup is open.
  Engine::Task<> StartTutorial();

 protected:
  void Begin(bool atOnce) override;
};

}  // namespace Implementations::MenuTutorial
