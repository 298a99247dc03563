#include "Engine/Navigation/NavigationTypes.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Navigation/NavigationStatic.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  RegisterComponent<NavMeshAgent>(registry, "Engine.NavMeshAgent, Engine", Bases<Component>{});
  RegisterComponent<NavigationStatic>(registry, "Engine.NavigationStatic, Engine", Bases<Component>{});
  RegisterComponent<NavigationMesh>(registry, "Engine.NavigationMesh, Engine", Bases<Component>{});
}

}  // namespace Engine
