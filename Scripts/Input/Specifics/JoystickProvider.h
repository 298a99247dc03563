#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Input/Specifics/Joystick.h"

namespace Implementations::Input {

/// Publishes the level's joystick ("Joystick"), where the player's input axis controller finds it.
class JoystickProvider : public Data::DataProvider<Joystick> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.JoystickProvider, Game";
  using RegisteredBases = Engine::BasesOf<JoystickProvider, Engine::Component>;
};

}  // namespace Implementations::Input
