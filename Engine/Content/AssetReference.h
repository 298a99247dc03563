#pragma once

#include <memory>
#include <string>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

class GameObject;
class Transform;

/// A reference to an asset by catalogue key, loaded only when asked. It keeps
/// its own current load. Written in content as {"$asset": key}; reading checks
/// the key against the catalogue. Works through the current scene manager.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string key) : _key(std::move(key)) {}

  /// The catalogue key.
  const std::string& Key() const { return _key; }
  bool HasKey() const { return !_key.empty(); }

  /// Begins loading the key's asset as a T and keeps the load as this reference's
  /// current load (replacing an earlier one, which is released).
  template <class T>
  Operation<std::shared_ptr<T>> LoadAssetAsync();
  /// True while the reference holds a current load (running or done).
  bool IsValid() const { return _load.IsValid(); }
  /// The current load; invalid when there is none.
  const AsyncOperation& OperationHandle() const { return _load; }
  /// Releases the current load's reference on the asset (at completion when it still runs).
  void ReleaseAsset();

  /// Instantiates the key's prefab under `parent` (a root of the active scene when
  /// null), keeping its local pose; completes with the new root after its load.
  Operation<ObjectHandle> InstantiateAsync(Transform* parent = nullptr) const;
  /// Destroys an object made by `InstantiateAsync` and releases its reference on the prefab.
  void ReleaseInstance(GameObject& instance) const;

 private:
  static AssetCatalogue& Catalogue();

  std::string _key;
  AsyncOperation _load;
};

template <class T>
Operation<std::shared_ptr<T>> AssetReference::LoadAssetAsync() {
  ReleaseAsset();
  Operation<std::shared_ptr<T>> load = Catalogue().LoadAsync<T>(_key);
  _load = load;
  return load;
}

template <>
struct JsonCodec<AssetReference> {
  static void Write(JsonArchive& a, const AssetReference& value);
  static void Read(JsonArchive& a, AssetReference& value);
};

}  // namespace Engine
