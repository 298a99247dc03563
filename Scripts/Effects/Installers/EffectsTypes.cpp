/*
 * Registers the effect handler components together with the visual effect types, so a caller needs
 * only this one entry point.
 */
#include "Effects/Installers/EffectsTypes.h"

#include "Effects/Specifics/EnemyDamagedVFXHandler.h"
#include "Effects/Specifics/ShootShellEffectHandler.h"
#include "Effects/Specifics/ShotAnimationHandler.h"
#include "Effects/Specifics/UnitDamagedAnimationHandler.h"
#include "Effects/Specifics/UnitDamagedWhitenessHandler.h"
#include "Effects/Specifics/UnitDeadVFXHandler.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "VFX/Installers/VFXTypes.h"

namespace Implementations::Effects {

void RegisterEffectsTypes(Engine::TypeRegistry& registry) {
  // Runs ahead of the handlers' own registration, which keeps the order right without any work by
  // the caller.
  VFX::RegisterVFXTypes(registry);
  Engine::RegisterTypes<UnitDamagedWhitenessHandler, EnemyDamagedVFXHandler, ShootShellEffectHandler,
                        UnitDeadVFXHandler>(registry);
  Engine::RegisterTypes<UnitDamagedAnimationHandler, ShotAnimationHandler>(registry);
}

}  // namespace Implementations::Effects
