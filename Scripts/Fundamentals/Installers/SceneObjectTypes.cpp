#include "Fundamentals/Installers/SceneObjectTypes.h"

#include <string>

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Fundamentals/Specifics/Attributes/SceneObjectContractAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Fundamentals {

namespace {
std::string Name(const char* className) { return std::string("Implementations.Fundamentals.") + className + ", " + kGameModule; }
}  // namespace

void RegisterSceneObjectTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  RegisterFundamentalsTypes(registry);
  ::Services::Assets::RegisterAssetsServiceTypes(registry);

  Engine::RegisterComponent<SceneObject>(registry, Name("SceneObject"),
                                         Bases<Engine::Component, ::Services::Assets::IAssetInstance>{});
  Engine::RegisterComponent<AttributableSceneObject>(registry, Name("AttributableSceneObject"),
                                                     Bases<SceneObject, IAttributable>{});
  ::Services::Assets::RegisterInstantiateContracts<SceneObject>(registry);

  registry.Register<SceneObjectContractAttribute>(Name("SceneObjectContractAttribute"), Bases<IAttribute>{});
  registry.Register<ProjectileContractAttribute>(Name("ProjectileContractAttribute"), Bases<IAttribute>{});
}

}  // namespace Implementations::Fundamentals
