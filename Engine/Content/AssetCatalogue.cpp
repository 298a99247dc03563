/*
 * Turns asset keys into loaded, counted objects. An index file fills the key-to-file map; a load
 * looks in the cache first and otherwise reads the key's file, applies content inheritance, builds
 * the object through an archive and caches it with one reference. References to other assets met
 * while reading come back into this catalogue through the archive's context, so loads nest, and
 * the list of keys being read catches cycles. Queued loads wait as jobs in the scene manager,
 * which is held by plain pointer and must stay alive while the catalogue is used.
 */
#include "Engine/Content/AssetCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Content/ContentInheritance.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {
namespace {

/// The catalogue file's form.
struct CatalogueIndex {
  std::string startScene;
  std::map<std::string, std::string> entries;
  void Serialize(JsonArchive& archive) {
    archive.Field("startScene", startScene);
    archive.Field("entries", entries);
  }
};

std::string ReadText(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // An empty file also gives an empty string, so failure is told through the flag.
  ok = static_cast<bool>(in);
  if (!ok) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

AssetCatalogue::AssetCatalogue(SceneManager& scenes) : _scenes(&scenes), _registry(&scenes.Registry()) {}

AssetCatalogue::~AssetCatalogue() = default;

void AssetCatalogue::LoadIndex(const std::string& catalogueFile) {
  bool ok = false;
  const std::string text = ReadText(catalogueFile, ok);
  if (!ok) throw ContentError("cannot read the asset catalogue '" + catalogueFile + "'");
  const Json json = ParseJson(text, catalogueFile);
  JsonArchive archive = JsonArchive::Reader(json, catalogueFile, *_registry);
  if (!json.is_object() || !json.contains(kTypeMember) || json[kTypeMember] != "Engine.AssetCatalogue, Engine")
    archive.Fail("expected an object with \"$type\": \"Engine.AssetCatalogue, Engine\"");
  archive.SetWarnUnknownMembers(true);
  // Read into a local first: if the archive throws, the entries and root are unchanged.
  CatalogueIndex index;
  archive.ReadObject([&] { index.Serialize(archive); });
  _catalogueFile = catalogueFile;
  _contentRoot = std::filesystem::path(catalogueFile).parent_path().string();
  for (auto& [key, file] : index.entries) _entries[key] = file;
  _startScene = index.startScene;
  // Checked after the merge, so the start scene may be a key that an earlier index or Add
  // supplied.
  if (!_startScene.empty() && !Contains(_startScene))
    throw JsonError(catalogueFile, "$.startScene",
                    "expected a key of the catalogue, found unknown key \"" + _startScene + "\"");
}

void AssetCatalogue::Add(std::string key, std::string file) { _entries[std::move(key)] = std::move(file); }

const std::string& AssetCatalogue::FileOf(std::string_view key) const {
  auto found = _entries.find(std::string(key));
  if (found == _entries.end())
    throw ContentError("no asset with key '" + std::string(key) + "' in the catalogue '" + _catalogueFile + "'");
  return found->second;
}

Json AssetCatalogue::ReadJson(std::string_view key) const {
  const std::string& file = FileOf(key);
  bool ok = false;
  const std::string text = ReadText(std::filesystem::path(_contentRoot) / file, ok);
  if (!ok)
    throw ContentError("cannot read '" + file + "' (asset key '" + std::string(key) + "') under '" + _contentRoot +
                       "'");
  return ContentInheritance::Apply(ParseJson(text, file), _contentRoot, file);
}

std::shared_ptr<ISerializable> AssetCatalogue::LoadUntyped(std::string_view key) {
  const std::string name(key);
  if (auto found = _loaded.find(name); found != _loaded.end()) {
    ++found->second.references;
    return found->second.asset;
  }
  try {
    return ReadAsset(name);
  } catch (const std::exception& error) {
    // A nested asset that fails to load is reported under its own key, then again under the key of
    // the asset referring to it.
    ReportLoadFailure(name, error.what());
    throw;
  }
}

std::shared_ptr<ISerializable> AssetCatalogue::ReadAsset(const std::string& name) {
  const std::string_view key = name;
  const std::string& file = FileOf(key);
  // An asset enters the cache only once it is complete, so the cache cannot stop a cycle. If A
  // refers to B and B to A, the list holds A and B when A is asked for again.
  if (std::find(_loading.begin(), _loading.end(), name) != _loading.end())
    throw JsonError(file, "$", "expected no cycle of asset references, found key \"" + name + "\" again");
  const Json json = ReadJson(key);
  _loading.push_back(name);
  struct Done {
    std::vector<std::string>& loading;
    // Runs on a throw as well, so a failed load does not leave its key behind to look like a cycle
    // next time.
    ~Done() { loading.pop_back(); }
  } done{_loading};

  Detail::ContentContext context(*_scenes, this, file);
  JsonArchive archive = JsonArchive::Reader(json, file, *_registry);
  archive.SetUserContext(&context);
  archive.SetWarnUnknownMembers(true);  // an authored key that nothing reads is almost always a typo
  std::shared_ptr<ISerializable> asset;
  JsonCodec<std::shared_ptr<ISerializable>>::Read(archive, asset);
  if (!asset) archive.Fail("expected an asset object, found null");
  // Fixups run before caching, so one that throws leaves this asset out of the cache.
  context.ResolveFixups();
  _loaded[name] = Loaded{asset, 1};
  return asset;
}

void AssetCatalogue::FailType(std::string_view key, const ISerializable& asset, const std::string& expected) {
  // Gives back the reference the load just took. The asset stays valid for the message below,
  // because Load still holds a shared pointer to it.
  Release(key);
  const TypeInfo* info = _registry->Find(typeid(asset));
  const JsonError error(FileOf(key), "$",
                        "expected an asset of type " + expected + ", found " + (info ? info->name : typeid(asset).name()));
  ReportLoadFailure(std::string(key), error.what());
  throw error;
}

void AssetCatalogue::QueueLoad(const AsyncOperation& operation, std::function<void()> step) {
  // The step holds a plain pointer to the catalogue, so it may run only while the flag owned by
  // the catalogue exists; the weak pointer tells without keeping the flag alive.
  _scenes->QueueJob([alive = std::weak_ptr<bool>(_alive), operation, step = std::move(step)] {
    if (alive.expired())
      operation.Fail("the asset catalogue was dropped before the load ran");
    else
      step();
    return true;
  });
}

void AssetCatalogue::Track(const AsyncOperation& operation) { _scenes->Track(operation); }

void AssetCatalogue::Release(std::string_view key) {
  auto found = _loaded.find(std::string(key));
  if (found == _loaded.end()) return;
  if (--found->second.references <= 0) _loaded.erase(found);
}

int AssetCatalogue::ReferenceCount(std::string_view key) const {
  auto found = _loaded.find(std::string(key));
  return found == _loaded.end() ? 0 : found->second.references;
}

std::string AssetCatalogue::KeyOf(const ISerializable* asset) const {
  for (const auto& [key, loaded] : _loaded)
    if (loaded.asset.get() == asset) return key;
  return {};
}

std::shared_ptr<ISerializable> AssetCatalogue::FindLoaded(std::string_view key) const {
  auto found = _loaded.find(std::string(key));
  return found == _loaded.end() ? nullptr : found->second.asset;
}

void AssetCatalogue::Clear() {
  // Move out first: a prefab's template, dropped here, calls back into the scene manager.
  auto loaded = std::move(_loaded);
  // A moved-from map is only promised to be valid, not empty. Emptied before the assets are
  // destroyed, it gives calls that come back nothing to find.
  _loaded.clear();
  loaded.clear();
}

}  // namespace Engine
