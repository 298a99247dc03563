/*
 * Adds the event bus installer, the single type this module contributes, to the given type
 * registry.
 */
#include "Events/Installers/EventsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Installers/EventsManagerInstaller.h"

namespace Implementations::Events {

void RegisterEventsTypes(Engine::TypeRegistry& registry) { Engine::RegisterTypes<EventsManagerInstaller>(registry); }

}  // namespace Implementations::Events
