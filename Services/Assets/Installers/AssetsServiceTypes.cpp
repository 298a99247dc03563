#include "Services/Assets/Installers/AssetsServiceTypes.h"

#include "Engine/Content/ContentTypes.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/GameObject.h"
#include "Services/Assets/Basics/IAssetInstance.h"
#include "Services/Assets/Basics/IAssetsProvider.h"
#include "Services/Assets/Installers/AssetsServiceInstaller.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

namespace Services::Assets {
namespace {
std::string Name(const char* className) { return std::string("Services.Assets.") + className + ", Game"; }
}  // namespace

std::string ContractTypeName(const std::string& contractClass, const Engine::TypeInfo& element) {
  return "Services.Assets." + contractClass + "`1[[" + element.name + "]], Game";
}

void RegisterAssetsServiceTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  Engine::RegisterContentTypes(registry);
  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");

  registry.Register<IAssetsContract<>>(Name("IAssetsContract"), Bases<Engine::ISerializable>{});
  registry.Register<ReferenceContract>(Name("ReferenceContract"), Bases<IAssetsContract<>>{});
  registry.Register<ReferenceInstantiateContract<>>(Name("ReferenceInstantiateContract"), Bases<ReferenceContract>{});
  registry.Register<ReferenceLoadContract<>>(Name("ReferenceLoadContract"), Bases<ReferenceContract>{});
  registry.Register<ObjectInstantiateContract<>>(Name("ObjectInstantiateContract"), Bases<IAssetsContract<>>{});
  RegisterInstantiateContracts<Engine::GameObject>(registry);
  RegisterLoadContract<Engine::Prefab>(registry);

  registry.Register<IAssetInstance>(Name("IAssetInstance"));
  registry.Register<IAssetsProvider>(Name("IAssetsProvider"), Bases<Engine::ISerializable>{});
  registry.Register<ReferenceInstantiateProvider>(Name("ReferenceInstantiateProvider"), Bases<IAssetsProvider>{});
  registry.Register<ReferenceLoadProvider>(Name("ReferenceLoadProvider"), Bases<IAssetsProvider>{});
  registry.Register<ObjectInstantiateProvider>(Name("ObjectInstantiateProvider"), Bases<IAssetsProvider>{});

  registry.Register<AssetsServiceInstaller>(Name("AssetsServiceInstaller"),
                                            Bases<Engine::ISerializable, Engine::IInstaller>{});
}

}  // namespace Services::Assets
