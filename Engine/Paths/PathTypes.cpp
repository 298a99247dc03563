#include "Engine/Paths/PathTypes.h"

#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterPathTypes(TypeRegistry& registry) {
  RegisterComponent<SplinePathComponent>(registry, "Engine.SplinePathComponent, Engine", Bases<Component>{});
}

}  // namespace Engine
