/*
 * Registers `UiManagerStandIn` with a singleton lifetime, so resolving it by interface or by class
 * gives the same instance.
 */
#include "UI/Installers/UiManagerStandInInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "UI/Specifics/UiManagerStandIn.h"

namespace Implementations::UI {

void UiManagerStandInInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<UiManagerStandIn>(Engine::Lifetime::Singleton).As<IUiManager>().AsSelf();
}

}  // namespace Implementations::UI
