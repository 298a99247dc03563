/*
 * Registers the pointer input's components and its installer together with the type sets they
 * build on, so a caller needs just one call with its registry.
 */
#include "Input/Installers/InputTypes.h"

#include "Combat/Installers/CombatTypes.h"
#include "Data/Installers/DataTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/UiTypes.h"
#include "Input/Installers/InputManagerInstaller.h"
#include "Input/Specifics/CustomMarkerController.h"
#include "Input/Specifics/EnemySelectionController.h"
#include "Input/Specifics/InputAxisController.h"
#include "Input/Specifics/Joystick.h"
#include "Input/Specifics/JoystickProvider.h"
#include "Input/Specifics/MarkerTarget.h"
#include "Input/Specifics/SelectInteraction.h"
#include "Input/Specifics/SelectedAttributeHandler.h"
#include "Vocabulary/Attributes/GameplayPositions.h"

namespace Implementations::Input {

void RegisterInputTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterUiTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Data::RegisterDataTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  // A new component of this namespace has to join one of these two lists for this function to
  // register it.
  Engine::RegisterTypes<Joystick, InputAxisController, SelectInteraction, EnemySelectionController, MarkerTarget,
                        CustomMarkerController>(registry);
  // InputManager itself is not listed: InputManagerInstaller adds it to the container as an entry
  // point.
  Engine::RegisterTypes<SelectedAttributeHandler, JoystickProvider, InputManagerInstaller>(registry);
}

}  // namespace Implementations::Input
