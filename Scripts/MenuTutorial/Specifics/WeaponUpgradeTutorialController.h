#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "MenuTutorial/Specifics/MenuTutorialStartController.h"

namespace Implementations::MenuTutorial {

/// Starts the weapon-upgrade lesson: completes its start step as soon as its condition is met.
class WeaponUpgradeTutorialController final : public MenuTutorialStartController {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.WeaponUpgradeTutorialController, Game";
  using RegisteredBases = Engine::BasesOf<WeaponUpgradeTutorialController, MenuTutorialStartController>;

 protected:
  void Begin(bool atOnce) override;
};

}  // namespace Implementations::MenuTutorial
