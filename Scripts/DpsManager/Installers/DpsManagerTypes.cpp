/*
 * Adds the statistics' serializable types to the registry in one call; DpsManager itself is not
 * among them, as it comes from the installer.
 */
#include "DpsManager/Installers/DpsManagerTypes.h"

#include "DpsManager/Basics/DpsData.h"
#include "DpsManager/Installers/DpsManagerInstaller.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::DpsManager {

void RegisterDpsManagerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<DpsData, DamageSourceAttribute, DpsManagerInstaller>(registry);
}

}  // namespace Implementations::DpsManager
