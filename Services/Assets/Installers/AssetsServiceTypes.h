#pragma once

#include <string>

#include "Engine/Core/TypeRegistry.h"
#include "Services/Assets/Basics/ObjectInstantiateContract.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"

namespace Services::Assets {

/// Registers the asset service with its stable "$type" names
/// ("Services.Assets.Class, Game"): the contract classes, the asset-instance
/// and provider interfaces, the three providers, the service installer, the
/// installer interface ("Engine.IInstaller, Engine") and the contracts over
/// the engine's kinds (`Engine::GameObject`, `Engine::Prefab`). Registers the
/// scene types first. Registering again does nothing.
void RegisterAssetsServiceTypes(Engine::TypeRegistry& registry);

/// The "$type" name of a contract class over a registered T:
/// "Services.Assets.ReferenceInstantiateContract`1[[Engine.Prefab, Engine]], Game".
std::string ContractTypeName(const std::string& contractClass, const Engine::TypeInfo& element);

/// Registers `ReferenceInstantiateContract<T>` and `ObjectInstantiateContract<T>`
/// for a registered scene object or component class T, so content can name them.
template <class T>
void RegisterInstantiateContracts(Engine::TypeRegistry& registry) {
  const Engine::TypeInfo* element = registry.Find<T>();
  if (element == nullptr) throw Engine::TypeError("register the element class before its contracts");
  registry.Register<ReferenceInstantiateContract<T>>(ContractTypeName("ReferenceInstantiateContract", *element),
                                                     Engine::Bases<ReferenceInstantiateContract<>>{});
  registry.Register<ObjectInstantiateContract<T>>(ContractTypeName("ObjectInstantiateContract", *element),
                                                  Engine::Bases<ObjectInstantiateContract<>>{});
}

/// Registers `ReferenceLoadContract<T>` for a registered content class T.
template <class T>
void RegisterLoadContract(Engine::TypeRegistry& registry) {
  const Engine::TypeInfo* element = registry.Find<T>();
  if (element == nullptr) throw Engine::TypeError("register the asset class before its contracts");
  registry.Register<ReferenceLoadContract<T>>(ContractTypeName("ReferenceLoadContract", *element),
                                              Engine::Bases<ReferenceLoadContract<>>{});
}

}  // namespace Services::Assets
