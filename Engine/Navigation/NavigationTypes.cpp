/*
 * Passes the three navigation component types to the shared RegisterTypes template, so one call
 * enters them all in the given registry.
 */
#include "Engine/Navigation/NavigationTypes.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Navigation/NavigationStatic.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  RegisterTypes<NavMeshAgent, NavigationStatic, NavigationMesh>(registry);
}

}  // namespace Engine
