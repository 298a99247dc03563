#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/Transform.h"
#include "Services/Assets/Basics/AssetKind.h"
#include "Services/Assets/Basics/IAssetInstance.h"
#include "Services/Assets/Basics/IAssetsContract.h"

namespace Services::Assets {

/// A request to copy a template object held directly (not by key).
/// `ObjectInstantiateContract<>` is the class the provider serves.
template <class T = void>
class ObjectInstantiateContract;

template <>
class ObjectInstantiateContract<void> : public IAssetsContract<> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ObjectInstantiateContract, Game";
  using RegisteredBases = Engine::BasesOf<ObjectInstantiateContract<>, IAssetsContract<>>;

  Engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
  bool HasAssetContainer() const { return _assetContainer.Index() != 0; }
  void SetAssetContainer(Engine::Transform* container) { _assetContainer = Engine::ComponentHandle<Engine::Transform>(container); }

  /// Live objects made for this contract, pooled or in use; starts at 0 and is not authored.
  int ObjectsCount() const { return _objectsCount; }
  /// Sets the count; a value below 0 stores 0.
  void SetObjectsCount(int count) { _objectsCount = count < 0 ? 0 : count; }

  /// The object to copy (the template component's object), or null when it is gone.
  virtual Engine::GameObject* TemplateObject() const = 0;
  /// The engine instance id of the template (of the component, for a component template).
  virtual int TemplateInstanceId() const = 0;
  virtual bool IsPoolable() const = 0;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _assetContainer;
  int _objectsCount = 0;
};

/// The contract of a template that is a T (a component class or `Engine::GameObject`).
template <class T>
class ObjectInstantiateContract : public ObjectInstantiateContract<void>, public IAssetsContract<T> {
  static_assert(std::is_same_v<T, Engine::GameObject> || std::is_base_of_v<Engine::Component, T>,
                "a template object is a scene object or a component");

 public:
  static constexpr bool kIsPoolable = std::is_base_of_v<IAssetInstance, T>;

  /// The template, held weakly.
  const AssetOf<T>& AssetObject() const { return _assetObject; }
  void SetAssetObject(AssetOf<T> templateObject) { _assetObject = templateObject; }

  Engine::GameObject* TemplateObject() const override {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return _assetObject.Get();
    } else {
      T* component = _assetObject.Get();
      return component ? &static_cast<Engine::Component*>(component)->GetGameObject() : nullptr;
    }
  }
  int TemplateInstanceId() const override {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return _assetObject.Get() ? _assetObject.Get()->InstanceId() : 0;
    } else {
      T* component = _assetObject.Get();
      return component ? static_cast<Engine::Component*>(component)->InstanceId() : 0;
    }
  }
  bool IsPoolable() const override { return kIsPoolable; }

  void Serialize(Engine::JsonArchive& archive) override {
    ObjectInstantiateContract<void>::Serialize(archive);
    archive.Field("_assetObject", _assetObject);
  }

 private:
  AssetOf<T> _assetObject;
};

}  // namespace Services::Assets
