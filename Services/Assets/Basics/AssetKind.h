#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"

namespace Services::Assets {

/// Called with the fraction of a load done, 0 to 1.
using ProgressCallback = std::function<void(float)>;

/// What a request asks for, worked out from the C++ type it was made with:
/// the root object of a new instance (`Engine::GameObject`), a component of a
/// new instance, or a loaded asset (a content object such as `Engine::Prefab`).
struct AssetKind {
  enum class Form {
    Object,     ///< the new instance's root object
    Component,  ///< a component of the new instance's root object
    Asset,      ///< a loaded content asset
  };

  Form form = Form::Object;
  std::type_index type = typeid(Engine::GameObject);
  /// Component form: the first component of the kind on an object, or null.
  Engine::Component* (*findComponent)(const Engine::GameObject&) = nullptr;
  /// Component form: whether a component is of the kind.
  bool (*isComponent)(const Engine::Component&) = nullptr;
  /// Asset form: whether a loaded asset is of the kind.
  bool (*isAsset)(const Engine::ISerializable&) = nullptr;

  /// The kind of requests made with T.
  template <class T>
  static AssetKind Of();
};

/// What a provider hands back; every member is empty when there is no result.
struct ProvidedAsset {
  Engine::ObjectHandle object;                              ///< the instance's root object
  Engine::ComponentHandle<Engine::Component> component;     ///< its component of the requested kind
  std::shared_ptr<Engine::ISerializable> asset;             ///< a loaded asset
};

namespace Detail {
template <class T>
struct AssetResult {
  static_assert(std::is_base_of_v<Engine::ISerializable, T>,
                "an asset kind is a scene object, a component or a content asset");
  using Type = std::shared_ptr<T>;
};
template <>
struct AssetResult<Engine::GameObject> {
  using Type = Engine::ObjectHandle;
};
template <class T>
  requires std::is_base_of_v<Engine::Component, T>
struct AssetResult<T> {
  using Type = Engine::ComponentHandle<T>;
};
}  // namespace Detail

/// The result type of a request of kind T: a handle to a new object or
/// component (it stops resolving when the object goes), or a shared asset.
template <class T>
using AssetOf = typename Detail::AssetResult<T>::Type;

/// The typed result of what a provider handed back: empty when it is not a T.
template <class T>
AssetOf<T> ResultAs(const ProvidedAsset& provided) {
  if constexpr (std::is_same_v<T, Engine::GameObject>) {
    return provided.object;
  } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
    return Engine::ComponentHandle<T>(dynamic_cast<T*>(provided.component.Get()));
  } else {
    return std::dynamic_pointer_cast<T>(provided.asset);
  }
}

template <class T>
AssetKind AssetKind::Of() {
  AssetKind kind;
  kind.type = typeid(T);
  if constexpr (std::is_same_v<T, Engine::GameObject>) {
    kind.form = Form::Object;
  } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
    kind.form = Form::Component;
    kind.findComponent = [](const Engine::GameObject& object) -> Engine::Component* {
      return object.GetComponent<T>();
    };
    kind.isComponent = [](const Engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  } else {
    static_assert(std::is_base_of_v<Engine::ISerializable, T>,
                  "an asset kind is a scene object, a component or a content asset");
    kind.form = Form::Asset;
    kind.isAsset = [](const Engine::ISerializable& asset) {
      // Every asset is an ISerializable: the cast would always hold (and the compiler says so).
      if constexpr (std::is_same_v<T, Engine::ISerializable>) return true;
      else return dynamic_cast<const T*>(&asset) != nullptr;
    };
  }
  return kind;
}

}  // namespace Services::Assets
