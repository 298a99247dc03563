/*
 * Adds component types to the given registry in three steps: the five controllers, then the UI
 * types through `RegisterUiTypes`, and last the reward container view, so that one call here
 * brings in the UI types as well.
 */
#include "Supports/Installers/SupportsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Supports/Specifics/BurgerAggroController.h"
#include "Supports/Specifics/CheerleaderController.h"
#include "Supports/Specifics/FootballAggroController.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Supports/Specifics/SupportCombatController.h"
#include "Supports/Specifics/Views/RewardItemContainerView.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::Supports {

void RegisterSupportsTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<SupportCombatController, CheerleaderController, FootballGirlCombatController,
                        BurgerAggroController, FootballAggroController>(registry);
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<RewardItemContainerView>(registry);
}

}  // namespace Implementations::Supports
