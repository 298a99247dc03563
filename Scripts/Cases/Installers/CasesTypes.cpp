/*
 * Collects the registrations that case content needs, so a caller makes one call. The modules that
 * cases build on come first, then the types of this one, then the instantiate contracts for the
 * case model.
 */
#include "Cases/Installers/CasesTypes.h"

#include "Cases/Basics/CaseData.h"
#include "Cases/Basics/CasesConfig.h"
#include "Cases/Installers/CasesManagerInstaller.h"
#include "Cases/Specifics/CaseInstance.h"
#include "Cases/Specifics/CaseInstanceProvider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Rewards/Installers/RewardServicesTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Cases {

void RegisterCasesTypes(Engine::TypeRegistry& registry) {
  Services::Rewards::RegisterRewardServicesTypes(registry);
  Fundamentals::RegisterFundamentalsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  // `CaseData` refers to rewards and attributes and `CaseInstance` derives from `SceneObject`,
  // hence the three calls above.
  Engine::RegisterTypes<CaseData, CasesConfig, CasesManagerInstaller, CaseInstance, CaseInstanceProvider>(registry);
  ::Services::Assets::RegisterInstantiateContracts<CaseInstance>(registry);
}

}  // namespace Implementations::Cases
