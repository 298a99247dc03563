/*
 * Reads and writes asset references as JSON. A cached catalogue asset goes out as its key; during
 * a copy, an asset without a key is put in the context's list and goes out as its index there, so
 * the copy must be read with the same list. Reading a key uses the cached asset if there is one
 * and loads it otherwise.
 */
#include "Engine/Content/AssetPtr.h"

#include <nlohmann/json.hpp>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/ObjectReferences.h"

namespace Engine::Detail {

std::string ReadAssetKey(JsonArchive& a, AssetCatalogue& catalogue) {
  const Json& j = a.Current();
  // Order matters: on a const Json, operator[] with a missing key is undefined.
  if (!j.is_object() || !j.contains("$asset") || !j["$asset"].is_string())
    a.Fail(std::string("expected an asset reference {\"$asset\": \"key\"} or null, found ") + j.type_name());
  const std::string key = j["$asset"].get<std::string>();
  if (!catalogue.Contains(key)) a.Fail("expected a key of the asset catalogue, found unknown key \"" + key + "\"");
  return key;
}

void WriteAsset(JsonArchive& a, const std::shared_ptr<ISerializable>& asset) {
  ContentContext& context = RequireContext(a);
  const std::string key = context.Catalogue() ? context.Catalogue()->KeyOf(asset.get()) : std::string();
  Json out = Json::object();
  if (!key.empty()) {
    out["$asset"] = key;
  } else if (context.IsCopying()) {
    // An asset made at run time: the copy shares it.
    out["$shared"] = context.sharedAssets.size();
    // Pushed after the index is written, so the index is this entry's place: the first shared
    // asset gets 0.
    context.sharedAssets.push_back(asset);
  } else {
    a.Fail("expected an asset of the catalogue, found one made at run time");
  }
  a.CurrentOut() = std::move(out);
}

ReadAssetResult ReadAsset(JsonArchive& a, const std::string& expected) {
  const Json& j = a.Current();
  ContentContext& context = RequireContext(a);
  if (j.is_object() && j.contains("$shared") && context.IsCopying()) {
    const Json& index = j["$shared"];
    // An unsigned number rules out negatives and fractions; with two shared assets, 0 and 1 pass
    // and 2 fails.
    if (!index.is_number_unsigned() || index.get<std::size_t>() >= context.sharedAssets.size())
      a.Fail("expected a shared asset index");
    return {context.sharedAssets[index.get<std::size_t>()], {}, true};
  }
  if (context.Catalogue() == nullptr) a.Fail("expected no asset reference where no catalogue is loaded");
  const std::string key = ReadAssetKey(a, *context.Catalogue());
  std::shared_ptr<ISerializable> asset = context.Catalogue()->FindLoaded(key);
  if (asset == nullptr) {
    try {
      // The returned pointer is dropped but the reference it counted stays, so the asset remains
      // cached for the lookup below. An asset already cached gains no reference here.
      context.Catalogue()->Load<ISerializable>(key);
    } catch (const std::exception& error) {
      a.Fail("expected the asset \"" + key + "\" of type " + expected + " to load: " + error.what());
    }
    asset = context.Catalogue()->FindLoaded(key);
  }
  return {std::move(asset), key, false};
}

void FailAssetType(JsonArchive& a, const std::string& expected, const std::string& key, const ISerializable& asset) {
  const TypeInfo* info = a.Registry().Find(typeid(asset));
  a.Fail("expected an asset of type " + expected + " under key \"" + key + "\", found " +
         (info ? info->name : std::string(typeid(asset).name())));
}

}  // namespace Engine::Detail
