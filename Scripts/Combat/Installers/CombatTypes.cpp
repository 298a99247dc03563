#include "Combat/Installers/CombatTypes.h"

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Combat/Specifics/Attributes/CombatTargetAttribute.h"
#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Combat/Specifics/Attributes/MovementSpeedAttribute.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"

namespace Implementations::Combat {

void RegisterCombatTypes(Engine::TypeRegistry& registry) {
  Characteristics::RegisterCharacteristicsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  Engine::RegisterTypes<DeathAttribute, MovementSpeedAttribute, CombatTargetAttribute, ProjectileContractAttribute>(
      registry);
}

}  // namespace Implementations::Combat
