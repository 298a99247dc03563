/*
 * Binds AllSupportsLoadout in the container under IPlayerLoadout, so code that asks for the
 * interface receives this class.
 */
#include "Bootstrap/Installers/AllSupportsLoadoutInstaller.h"

#include "Bootstrap/Specifics/AllSupportsLoadout.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace Implementations::Bootstrap {

void AllSupportsLoadoutInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<AllSupportsLoadout>().As<Skills::IPlayerLoadout>();
}

}  // namespace Implementations::Bootstrap
