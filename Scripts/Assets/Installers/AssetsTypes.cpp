/*
 * Puts the asset service's types and then this module's installer into the registry it is given,
 * keeping no state itself.
 */
#include "Assets/Installers/AssetsTypes.h"

#include "Assets/Installers/AssetsManagerInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Assets {

void RegisterAssetsTypes(Engine::TypeRegistry& registry) {
  ::Services::Assets::RegisterAssetsServiceTypes(registry);
  Engine::RegisterTypes<AssetsManagerInstaller>(registry);
}

}  // namespace Implementations::Assets
