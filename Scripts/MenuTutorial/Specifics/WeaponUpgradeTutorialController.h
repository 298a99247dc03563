#pragma once

#include <string_view>

#include "MenuTutorial/Specifics/MenuTutorialStartController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::MenuTutorial {

/// Starts the weapon-upgrade lesson: completes its start step as soon as its condition is met.
class WeaponUpgradeTutorialController final
    : public Engine::Registered<WeaponUpgradeTutorialController, MenuTutorialStartController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.WeaponUpgradeTutorialController, Game";

 protected:
  void Begin(bool atOnce) override;
};

}  // namespace Implementations::MenuTutorial
