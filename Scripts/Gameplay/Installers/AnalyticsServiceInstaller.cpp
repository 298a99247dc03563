/*
 * Registers the service under its own type alone, so consumers have to ask for that concrete
 * class.
 */
#include "Gameplay/Installers/AnalyticsServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gameplay/Basics/AnalyticsService.h"

namespace Implementations::Gameplay {

void AnalyticsServiceInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<AnalyticsService>().AsSelf();
}

}  // namespace Implementations::Gameplay
