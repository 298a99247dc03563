/*
 * Makes the animator event listener known to the registry passed in and keeps no state itself.
 */
#include "Extensions/Installers/ExtensionsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Extensions/Specifics/AnimatorEventsListener.h"

namespace Implementations::Extensions {

void RegisterExtensionsTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<AnimatorEventsListener>(registry);
}

}  // namespace Implementations::Extensions
