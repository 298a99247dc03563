/*
 * Makes the interplay component classes known to a type registry, together with the condition and
 * item types that they work with.
 */
#include "Interplay/Installers/InterplayTypes.h"

#include "Assets/Basics/AssetsManager.h"
#include "Conditions/Installers/ConditionsTypes.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Interplay/Specifics/DiscoverySpace.h"
#include "Interplay/Specifics/DiscoverySpaceBehaviour.h"
#include "Interplay/Specifics/InterplayBehaviour.h"
#include "Interplay/Specifics/InterplayController.h"
#include "Interplay/Specifics/InterplayObject.h"
#include "Interplay/Specifics/InterplayTriggerProvider.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Installers/ItemsTypes.h"

namespace Implementations::Interplay {

void RegisterInterplayTypes(Engine::TypeRegistry& registry) {
  Conditions::RegisterConditionsTypes(registry);
  Items::RegisterItemsTypes(registry);
  // InterplayController ignores an object whose class the registry does not know, so a new kind of
  // interplay object needs registering before a behaviour can be bound to it.
  Engine::RegisterTypes<InterplayObject, InterplayBehaviour, InterplayController, InterplayTriggerProvider,
                        DiscoverySpace, DiscoverySpaceBehaviour>(registry);
}

}  // namespace Implementations::Interplay
