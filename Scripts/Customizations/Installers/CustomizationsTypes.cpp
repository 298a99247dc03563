/*
 * Enters the types of the customisations feature into a type registry, after the fundamentals and
 * scene object types.
 */
#include "Customizations/Installers/CustomizationsTypes.h"

#include "Customizations/Basics/CustomizationData.h"
#include "Customizations/Basics/CustomizationOptionData.h"
#include "Customizations/Basics/CustomizationsConfig.h"
#include "Customizations/Installers/CustomizationsManagerInstaller.h"
#include "Customizations/Specifics/CustomizationObject.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"

namespace Implementations::Customizations {

void RegisterCustomizationsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  // A new serialisable type of this feature belongs in this list. The manager is absent because
  // its installer registers it with the container, not with this registry.
  Engine::RegisterTypes<CustomizationOptionData, CustomizationData, CustomizationsConfig, CustomizationsManagerInstaller,
                        CustomizationObject>(registry);
}

}  // namespace Implementations::Customizations
