#include "Extensions/Installers/ExtensionsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Extensions/Specifics/AnimatorEventsListener.h"

namespace Implementations::Extensions {

void RegisterExtensionsTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterComponent<AnimatorEventsListener>(registry, "Implementations.Extensions.AnimatorEventsListener, Game",
                                                    Engine::Bases<Engine::Component>{});
}

}  // namespace Implementations::Extensions
