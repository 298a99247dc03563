#include "Events/Installers/EventsManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

// The bus has no initialise, post-initialise or dispose step, so it is a plain
// single instance: registering it as an entry point would add nothing.
void EventsManagerInstaller::Install(Engine::ContainerBuilder& builder) { builder.Register<EventsManager>().AsSelf(); }

}  // namespace Implementations::Events
