#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/Task.h"
#include "MenuTutorial/Specifics/MenuTutorialStartController.h"

namespace Implementations::MenuTutorial {

/// Starts the support-upgrade lesson: completes its start step at once when its condition is
/// already met when enabled, else one second of game time after the condition is met.
class SupportUpgradeTutorialController final
    : public Engine::Registered<SupportUpgradeTutorialController, MenuTutorialStartController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.SupportUpgradeTutorialController, Game";
  static constexpr double kStartDelaySeconds = 1.0;

 protected:
  void Begin(bool atOnce) override;

 private:
  Engine::Task<> CompleteAfterDelay();
};

}  // namespace Implementations::MenuTutorial
