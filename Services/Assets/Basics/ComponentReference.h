#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <utility>

#include "Engine/Content/AssetReference.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Scene/Transform.h"
#include "Services/Assets/Basics/AssetKind.h"

namespace Services::Assets {

/// A reference by catalogue key to a prefab whose root object carries a
/// component of kind T (or, for `Engine::GameObject`, to any prefab). Besides
/// the plain load and instantiation of `Engine::AssetReference`, which the
/// providers use, it offers typed forms that complete with the T.
template <class T>
class ComponentReference : public Engine::AssetReference {
 public:
  using Result = AssetOf<T>;

  ComponentReference() = default;
  explicit ComponentReference(std::string key) : Engine::AssetReference(std::move(key)) {}

  /// The asset's key.
  const std::string& AssetGUID() const { return Key(); }

  /// True only for a root object that carries a T.
  static bool ValidateAsset(const Engine::GameObject& candidate) {
    return candidate.Parent() == nullptr && FindIn(candidate).IsValid();
  }

  /// Loads the prefab as this reference's current load; completes with the T
  /// of its template root (empty when the template has none), or fails.
  Engine::Operation<Result> LoadComponentAsync() {
    return Then(LoadAssetAsync<Engine::Prefab>(), [](const std::shared_ptr<Engine::Prefab>& prefab) {
      return prefab && prefab->Root() ? FindIn(*prefab->Root()) : Result{};
    });
  }

  /// Instantiates the prefab under `parent` (a root of the active scene when
  /// null); with `inWorldSpace` its authored pose is taken as a world pose.
  Engine::Operation<Result> InstantiateComponentAsync(Engine::Transform* parent = nullptr, bool inWorldSpace = false) const {
    return Then(InstantiateAsync(parent), [inWorldSpace](const Engine::ObjectHandle& made) {
      Engine::GameObject* root = made.Get();
      if (root == nullptr) return Result{};
      Engine::Transform& transform = root->GetTransform();
      if (inWorldSpace) transform.SetPositionAndRotation(transform.LocalPosition(), transform.LocalRotation());
      return FindIn(*root);
    });
  }

  /// Instantiates the prefab under `parent` at a world position (metres) and rotation.
  Engine::Operation<Result> InstantiateComponentAsync(glm::vec3 position, glm::quat rotation,
                                                      Engine::Transform* parent = nullptr) const {
    return Then(InstantiateAsync(parent), [position, rotation](const Engine::ObjectHandle& made) {
      Engine::GameObject* root = made.Get();
      if (root == nullptr) return Result{};
      root->GetTransform().SetPositionAndRotation(position, rotation);
      return FindIn(*root);
    });
  }

  /// Destroys the root object of an instance made by this reference and releases
  /// its hold on the prefab.
  void ReleaseComponentInstance(const Result& instance) const {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      if (Engine::GameObject* object = instance.Get()) ReleaseInstance(*object);
    } else {
      if (T* component = instance.Get())
        ReleaseInstance(static_cast<Engine::Component*>(component)->GetTransform().Root().GetGameObject());
    }
  }

 private:
  static Result FindIn(const Engine::GameObject& object) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) return object.Handle();
    else return Engine::ComponentHandle<T>(object.GetComponent<T>());
  }

  template <class S, class Map>
  static Engine::Operation<Result> Then(const Engine::Operation<S>& source, Map map) {
    auto result = Engine::Operation<Result>::Start();
    // The callback holds the source until it completes, which drops the callback.
    source.OnCompleted([source, result, map] {
      if (source.Succeeded()) result.Succeed(map(source.Result()));
      else result.Fail(source.Error());
    });
    return result;
  }
};

}  // namespace Services::Assets

namespace Engine {
/// Written and read as the plain reference: {"$asset": key}.
template <class T>
struct JsonCodec<Services::Assets::ComponentReference<T>> {
  static void Write(JsonArchive& a, const Services::Assets::ComponentReference<T>& value) {
    JsonCodec<AssetReference>::Write(a, value);
  }
  static void Read(JsonArchive& a, Services::Assets::ComponentReference<T>& value) {
    AssetReference plain;
    JsonCodec<AssetReference>::Read(a, plain);
    value = Services::Assets::ComponentReference<T>(plain.Key());
  }
};
}  // namespace Engine
