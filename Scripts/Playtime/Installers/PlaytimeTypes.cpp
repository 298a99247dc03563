/*
 * Adds the playtime installer to the type registry; the manager is not listed, as the installer
 * registers it with the container.
 */
#include "Playtime/Installers/PlaytimeTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Playtime/Installers/PlaytimeManagerInstaller.h"

namespace Implementations::Playtime {

void RegisterPlaytimeTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<PlaytimeManagerInstaller>(registry);
}

}  // namespace Implementations::Playtime
