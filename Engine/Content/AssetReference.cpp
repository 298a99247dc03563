/*
 * Passes loads, instances and releases of a catalogue key on to the current `SceneLoader`, and
 * converts the key to and from JSON. `LoadAssetAsync` calls `ReleaseAsset` before it starts a new
 * load, so one reference holds at most one load. Loading and instantiating assert that a loader
 * exists.
 */
#include "Engine/Content/AssetReference.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

AssetCatalogue& AssetReference::Catalogue() {
  SceneLoader* loader = SceneLoader::Current();
  assert(loader != nullptr && "asset references need a scene loader");
  return loader->Assets();
}

void AssetReference::ReleaseAsset() {
  if (!_load.IsValid()) return;
  const AsyncOperation load = _load;
  _load = {};
  std::string key = _key;
  // Load and key are captured by copy, since this reference may hold another load or be gone when
  // the callback runs. A failed load releases nothing, and neither does one that completes when no
  // loader is current.
  load.OnCompleted([load, key] {
    if (load.Succeeded())
      if (SceneLoader* loader = SceneLoader::Current()) loader->Assets().Release(key);
  });
}

Operation<ObjectHandle> AssetReference::InstantiateAsync(Transform* parent) const {
  SceneLoader* loader = SceneLoader::Current();
  assert(loader != nullptr && "asset references need a scene loader");
  return loader->InstantiateAsync(_key, parent);
}

void AssetReference::ReleaseInstance(GameObject& instance) const {
  if (instance.IsDestroyed()) return;
  instance.Destroy();
  Catalogue().Release(_key);
}

void JsonCodec<AssetReference>::Write(JsonArchive& a, const AssetReference& value) {
  if (!value.HasKey()) {
    a.CurrentOut() = nullptr;
    return;
  }
  Json out = Json::object();
  out["$asset"] = value.Key();
  a.CurrentOut() = std::move(out);
}

void JsonCodec<AssetReference>::Read(JsonArchive& a, AssetReference& value) {
  if (a.Current().is_null()) {
    value = AssetReference();
    return;
  }
  Detail::ContentContext* context = Detail::ContentContext::Of(a);
  // With a catalogue at hand the key is checked while it is read; otherwise only the shape of the
  // JSON is.
  if (context != nullptr && context->Catalogue() != nullptr) {
    value = AssetReference(Detail::ReadAssetKey(a, *context->Catalogue()));
    return;
  }
  const Json& j = a.Current();
  if (!j.is_object() || !j.contains("$asset") || !j["$asset"].is_string())
    a.Fail(std::string("expected an asset reference {\"$asset\": \"key\"} or null, found ") + j.type_name());
  value = AssetReference(j["$asset"].get<std::string>());
}

}  // namespace Engine
