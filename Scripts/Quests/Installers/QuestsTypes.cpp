/*
 * Makes the quest classes known to the type registry, along with the condition and reward types
 * they depend on. `Quest` is not in the list: `QuestsManager` builds it directly from `QuestData`,
 * and the `$type` in its saved state is plain text that `ApplyState` does not look up.
 */
#include "Quests/Installers/QuestsTypes.h"

#include "Conditions/Installers/ConditionsTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Quests/Basics/QuestData.h"
#include "Quests/Basics/QuestsConfig.h"
#include "Quests/Installers/QuestsManagerInstaller.h"
#include "Quests/Specifics/Attributes/ActivateConditionAttribute.h"
#include "Quests/Specifics/Attributes/CompleteConditionAttribute.h"
#include "Quests/Specifics/Attributes/ConditionAttribute.h"
#include "Rewards/Installers/RewardsTypes.h"

namespace Implementations::Quests {

void RegisterQuestsTypes(Engine::TypeRegistry& registry) {
  Conditions::RegisterConditionsTypes(registry);
  Rewards::RegisterRewardsTypes(registry);
  Engine::RegisterTypes<QuestData, QuestsConfig, ConditionAttribute, ActivateConditionAttribute,
                        CompleteConditionAttribute, QuestsManagerInstaller>(registry);
}

}  // namespace Implementations::Quests
