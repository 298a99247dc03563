/*
 * Puts the customisations manager into the container together with its configuration asset, which
 * Serialize reads first.
 */
#include "Customizations/Installers/CustomizationsManagerInstaller.h"

#include <stdexcept>

#include "Customizations/Basics/CustomizationsManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Customizations {

void CustomizationsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Stops the installation here, since the manager's Construct would accept a null configuration
  // and run with no places.
  if (!_customizationsConfig)
    throw std::invalid_argument("CustomizationsManagerInstaller: \"_customizationsConfig\" names no CustomizationsConfig asset");
  // The name has to match the customizationsConfig parameter of CustomizationsManager::Construct.
  builder.RegisterEntryPoint<CustomizationsManager>().AsSelf().WithParameter("customizationsConfig",
                                                                             _customizationsConfig.Shared());
}

void CustomizationsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_customizationsConfig", _customizationsConfig, "a CustomizationsConfig asset");
}

}  // namespace Implementations::Customizations
