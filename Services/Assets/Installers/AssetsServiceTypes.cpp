#include "Services/Assets/Installers/AssetsServiceTypes.h"

#include "Engine/Content/ContentTypes.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Services/Assets/Basics/IAssetInstance.h"
#include "Services/Assets/Basics/IAssetsProvider.h"
#include "Services/Assets/Installers/AssetsServiceInstaller.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

namespace Services::Assets {

std::string ContractTypeName(const std::string& contractClass, const Engine::TypeInfo& element) {
  return "Services.Assets." + contractClass + "`1[[" + element.name + "]], Game";
}

void RegisterAssetsServiceTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterContentTypes(registry);
  Engine::RegisterInjectionTypes(registry);

  Engine::RegisterTypes<IAssetsContract<>, ReferenceContract, ReferenceInstantiateContract<>, ReferenceLoadContract<>,
                        ObjectInstantiateContract<>>(registry);
  // The contracts over one element class are named after it, so they keep the named form.
  RegisterInstantiateContracts<Engine::GameObject>(registry);
  RegisterLoadContract<Engine::Prefab>(registry);

  Engine::RegisterTypes<IAssetInstance, IAssetsProvider, ReferenceInstantiateProvider, ReferenceLoadProvider,
                        ObjectInstantiateProvider>(registry);

  Engine::RegisterTypes<AssetsServiceInstaller>(registry);
}

}  // namespace Services::Assets
