#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Services/Assets/Basics/ComponentReference.h"
#include "Services/Assets/Basics/IAssetInstance.h"
#include "Services/Assets/Basics/ReferenceContract.h"

namespace Services::Assets {

/// A request to instantiate the prefab of a reference as a new scene object.
/// `ReferenceInstantiateContract<>` is the class the provider serves;
/// `ReferenceInstantiateContract<T>` is what content and code hold.
template <class T = void>
class ReferenceInstantiateContract;

template <>
class ReferenceInstantiateContract<void> : public ReferenceContract {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ReferenceInstantiateContract, Game";
  using RegisteredBases = Engine::BasesOf<ReferenceInstantiateContract<>, ReferenceContract>;

  /// Where new objects go when the request names no container; null for the
  /// scene root (also once an authored container is gone: see `HasAssetContainer`).
  Engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
  /// True when a container was set, whether or not it still exists.
  bool HasAssetContainer() const { return _assetContainer.Index() != 0; }
  void SetAssetContainer(Engine::Transform* container) { _assetContainer = Engine::ComponentHandle<Engine::Transform>(container); }

  /// True when instances go back to a pool when released.
  virtual bool IsPoolable() const = 0;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _assetContainer;
};

/// The contract of a prefab whose root carries a T (a component class, or
/// `Engine::GameObject` for the root object itself). Poolable when T is an
/// `IAssetInstance`. Content form: {"_assetContainer": {"$ref": path} or null,
/// "_assetReference": {"$asset": key}}.
template <class T>
class ReferenceInstantiateContract : public ReferenceInstantiateContract<void>, public IAssetsContract<T> {
  static_assert(std::is_same_v<T, Engine::GameObject> || std::is_base_of_v<Engine::Component, T>,
                "an instantiate contract makes a scene object or a component of one");

 public:
  static constexpr bool kIsPoolable = std::is_base_of_v<IAssetInstance, T>;

  ReferenceInstantiateContract() = default;
  explicit ReferenceInstantiateContract(std::string key) : _assetReference(std::move(key)) {}

  Engine::AssetReference& AssetReference() override { return _assetReference; }
  /// The typed reference, for callers that want the T of a load or instance.
  ComponentReference<T>& TypedReference() { return _assetReference; }
  bool IsPoolable() const override { return kIsPoolable; }

  void Serialize(Engine::JsonArchive& archive) override {
    ReferenceInstantiateContract<void>::Serialize(archive);
    archive.Field("_assetReference", _assetReference);
  }

 private:
  ComponentReference<T> _assetReference;
};

}  // namespace Services::Assets
