/*
 * Registers the playtime counter with the container as an entry point that can also be resolved by
 * its own class.
 */
#include "Playtime/Installers/PlaytimeManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Playtime/Basics/PlaytimeManager.h"

namespace Implementations::Playtime {

void PlaytimeManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<PlaytimeManager>().AsSelf();
}

}  // namespace Implementations::Playtime
