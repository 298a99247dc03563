#include "Services/Assets/Installers/AssetsServiceTypes.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneTypes.h"
#include "Services/Assets/Basics/IAssetInstance.h"
#include "Services/Assets/Basics/IAssetsProvider.h"
#include "Services/Assets/Installers/AssetsServiceInstaller.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

namespace Services::Assets {

namespace {
// The generic contracts' names are built from their element type, so they keep the named registration.
std::string Name(const char* className) { return std::string("Services.Assets.") + className + ", Game"; }
}  // namespace

std::string ContractTypeName(const std::string& contractClass, const Engine::TypeInfo& element) {
  return "Services.Assets." + contractClass + "`1[[" + element.name + "]], Game";
}

void RegisterAssetsServiceTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterInjectionTypes(registry);

  registry.Register<IAssetsContract<>>(Name("IAssetsContract"), Bases<Engine::ISerializable>{});
  Engine::RegisterTypes<ReferenceContract>(registry);
  registry.Register<ReferenceInstantiateContract<>>(Name("ReferenceInstantiateContract"), Bases<ReferenceContract>{});
  registry.Register<ReferenceLoadContract<>>(Name("ReferenceLoadContract"), Bases<ReferenceContract>{});
  registry.Register<ObjectInstantiateContract<>>(Name("ObjectInstantiateContract"), Bases<IAssetsContract<>>{});
  RegisterInstantiateContracts<Engine::GameObject>(registry);
  RegisterLoadContract<Engine::Prefab>(registry);

  Engine::RegisterTypes<IAssetInstance, IAssetsProvider, ReferenceInstantiateProvider, ReferenceLoadProvider,
                        ObjectInstantiateProvider>(registry);

  Engine::RegisterTypes<AssetsServiceInstaller>(registry);
}

}  // namespace Services::Assets
