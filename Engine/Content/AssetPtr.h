#pragma once

// A field that holds an asset loaded with the content that names it:
//   {"$asset": "catalogue key"}
// Reading loads the key's asset through the catalogue at once (one reference,
// held for the run) and fails with file, path and expectation when the key is
// unknown or the asset has another type.

#include <memory>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

/// A shared pointer to an asset, written as its catalogue key.
template <class T>
class AssetPtr {
 public:
  AssetPtr() = default;
  AssetPtr(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

  T* Get() const { return _asset.get(); }
  const std::shared_ptr<T>& Shared() const { return _asset; }
  T* operator->() const { return _asset.get(); }
  explicit operator bool() const { return _asset != nullptr; }
  friend bool operator==(const AssetPtr& a, const AssetPtr& b) { return a._asset == b._asset; }

 private:
  std::shared_ptr<T> _asset;
};

namespace Detail {
/// Reads the key of an {"$asset": key} value; fails when the catalogue does not know it.
std::string ReadAssetKey(JsonArchive& archive, AssetCatalogue& catalogue);
}  // namespace Detail

template <class T>
struct JsonCodec<AssetPtr<T>> {
  static void Write(JsonArchive& a, const AssetPtr<T>& value) {
    if (!value) {
      a.CurrentOut() = nullptr;
      return;
    }
    Detail::ContentContext& context = Detail::RequireContext(a);
    const std::string key = context.Catalogue() ? context.Catalogue()->KeyOf(value.Get()) : std::string();
    Json out = Json::object();
    if (!key.empty()) {
      out["$asset"] = key;
    } else if (context.IsCopying()) {
      // An asset made at run time: the copy shares it.
      out["$shared"] = context.sharedAssets.size();
      context.sharedAssets.push_back(value.Shared());
    } else {
      a.Fail("expected an asset of the catalogue, found one made at run time");
    }
    a.CurrentOut() = std::move(out);
  }

  static void Read(JsonArchive& a, AssetPtr<T>& value) {
    const Json& j = a.Current();
    if (j.is_null()) {
      value = {};
      return;
    }
    Detail::ContentContext& context = Detail::RequireContext(a);
    const std::string expected = JsonTypeName<T>::Get(a.Registry());
    if (j.is_object() && j.contains("$shared") && context.IsCopying()) {
      const Json& index = j["$shared"];
      if (!index.is_number_unsigned() || index.get<std::size_t>() >= context.sharedAssets.size())
        a.Fail("expected a shared asset index");
      value = std::dynamic_pointer_cast<T>(context.sharedAssets[index.get<std::size_t>()]);
      return;
    }
    if (context.Catalogue() == nullptr) a.Fail("expected no asset reference where no catalogue is loaded");
    const std::string key = Detail::ReadAssetKey(a, *context.Catalogue());
    std::shared_ptr<ISerializable> asset = context.Catalogue()->FindLoaded(key);
    if (asset == nullptr) {
      try {
        context.Catalogue()->template Load<ISerializable>(key);
      } catch (const std::exception& error) {
        a.Fail("expected the asset \"" + key + "\" of type " + expected + " to load: " + error.what());
      }
      asset = context.Catalogue()->FindLoaded(key);
    }
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
      const TypeInfo* info = a.Registry().Find(typeid(*asset));
      a.Fail("expected an asset of type " + expected + " under key \"" + key + "\", found " +
             (info ? info->name : std::string(typeid(*asset).name())));
    }
    value = std::move(typed);
  }
};

}  // namespace Engine
