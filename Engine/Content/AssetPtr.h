#pragma once

// A field that holds an asset loaded with the content that names it:
//   {"$asset": "catalogue key"}
// Reading loads the key's asset through the catalogue at once (one reference,
// held for the run) and fails with file, path and expectation when the key is
// unknown or the asset has another type.

#include <memory>
#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

class AssetCatalogue;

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

/// Writes an asset as its catalogue key (or, in a copy, as shared with the original).
void WriteAsset(JsonArchive& archive, const std::shared_ptr<ISerializable>& asset);
/// An asset read from an {"$asset": key} value, loaded through the catalogue.
struct ReadAssetResult {
  std::shared_ptr<ISerializable> asset;
  std::string key;
  bool shared = false;  // taken from a copy's table of assets made at run time
};
/// Reads and loads the asset of the current value; `expected` names the field's type in errors.
ReadAssetResult ReadAsset(JsonArchive& archive, const std::string& expected);
/// Fails the read: the asset under `key` is not of the `expected` type.
[[noreturn]] void FailAssetType(JsonArchive& archive, const std::string& expected, const std::string& key,
                                const ISerializable& asset);
}  // namespace Detail

template <class T>
struct JsonCodec<AssetPtr<T>> {
  static void Write(JsonArchive& a, const AssetPtr<T>& value) {
    if (!value) {
      a.WriteNull();
      return;
    }
    Detail::WriteAsset(a, value.Shared());
  }

  static void Read(JsonArchive& a, AssetPtr<T>& value) {
    if (a.IsNull()) {
      value = {};
      return;
    }
    const Detail::ReadAssetResult read = Detail::ReadAsset(a, JsonTypeName<T>::Get(a.Registry()));
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(read.asset);
    if (!typed && !read.shared) Detail::FailAssetType(a, JsonTypeName<T>::Get(a.Registry()), read.key, *read.asset);
    value = std::move(typed);
  }
};

}  // namespace Engine
