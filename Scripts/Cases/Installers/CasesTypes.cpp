#include "Cases/Installers/CasesTypes.h"

#include "Cases/Basics/CaseData.h"
#include "Cases/Basics/CasesConfig.h"
#include "Cases/Installers/CasesManagerInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Rewards/Installers/RewardServicesTypes.h"

namespace Implementations::Cases {

void RegisterCasesTypes(Engine::TypeRegistry& registry) {
  Services::Rewards::RegisterRewardServicesTypes(registry);
  Engine::RegisterTypes<CaseData, CasesConfig, CasesManagerInstaller>(registry);
}

}  // namespace Implementations::Cases
