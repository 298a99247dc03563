/*
 * Adds the combat target, its controllers, the scanner with its provider and the aggro handlers to
 * the caller's registry in a single call. The combat types are not pulled in here, so the caller
 * has to see to that order.
 */
#include "Combat/Installers/TargetTypes.h"

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Combat/Specifics/Controllers/FootballZoneTargetController.h"
#include "Combat/Specifics/Controllers/InitialTargetController.h"
#include "Combat/Specifics/Controllers/SimpleTargetController.h"
#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Combat/Specifics/Controllers/ZoneTargetScanner.h"
#include "Combat/Specifics/Handlers/AggroTargetEffectHandler.h"
#include "Combat/Specifics/Handlers/BurgerAggroTargetEffectHandler.h"
#include "Combat/Specifics/Handlers/FootballAggroTargetEffectHandler.h"
#include "Combat/Specifics/Providers/ZoneTargetScannerProvider.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Combat {

void RegisterTargetTypes(Engine::TypeRegistry& registry) {
  // `GroundTargetController` and `BurgerTargetController` come in through headers with other
  // names. `ZoneTargetScannerProvider` is listed here and not among the damage providers of
  // `RegisterDamageTypes`, even though it shares their folder.
  Engine::RegisterTypes<CombatTarget, SimpleTargetController, CombatTargetController, FootballZoneTargetController,
                        ZoneTargetScanner, AggroTargetEffectHandler, BurgerAggroTargetEffectHandler,
                        FootballAggroTargetEffectHandler, InitialTargetController, SkillTargetController,
                        GroundTargetController, BurgerTargetController, ZoneTargetScannerProvider>(registry);
}

}  // namespace Implementations::Combat
