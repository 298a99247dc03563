#include "Input/Installers/InputTypes.h"

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Specifics/Attributes/GameplayPositions.h"
#include "Data/Installers/DataTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UiTypes.h"
#include "Input/Specifics/InputAxisController.h"
#include "Input/Specifics/Joystick.h"

namespace Implementations::Input {

void RegisterInputTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterUiTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Data::RegisterDataTypes(registry);
  Engine::RegisterTypes<Combat::InputAxisAttribute>(registry);
  Engine::RegisterTypes<Joystick, InputAxisController>(registry);
}

}  // namespace Implementations::Input
