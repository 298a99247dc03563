/*
 * Registers the damage statistics under their own concrete type, so consumers ask for DpsManager
 * itself.
 */
#include "DpsManager/Installers/DpsManagerInstaller.h"

#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace Implementations::DpsManager {

void DpsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<DpsManager>().AsSelf();
}

}  // namespace Implementations::DpsManager
