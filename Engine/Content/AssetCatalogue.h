#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

class SceneManager;

/// Maps asset keys to content files and loads them. A file holds one object in
/// the type-tagged JSON form (a configuration asset, a prefab, a material, a
/// scene); its "$type" must be a registered type. Loaded assets are cached by
/// key and counted: every load holds one reference until `Release`.
///
/// The catalogue file is {"$type": "Engine.AssetCatalogue, Engine",
/// "startScene": key, "entries": {key: file, ...}}, with files relative to its folder.
class AssetCatalogue {
 public:
  explicit AssetCatalogue(SceneManager& scenes);
  ~AssetCatalogue();
  AssetCatalogue(const AssetCatalogue&) = delete;
  AssetCatalogue& operator=(const AssetCatalogue&) = delete;

  /// Reads a catalogue file and adds its entries; its folder becomes the content root.
  /// Throws `JsonError` or `ContentError` naming the file.
  void LoadIndex(const std::string& catalogueFile);
  /// Adds or replaces one entry; `file` is relative to the content root.
  void Add(std::string key, std::string file);
  /// Sets the folder that files are relative to.
  void SetContentRoot(std::string folder) { _contentRoot = std::move(folder); }
  const std::string& ContentRoot() const { return _contentRoot; }
  /// The key of the scene the game starts in, as the catalogue names it.
  const std::string& StartScene() const { return _startScene; }

  bool Contains(std::string_view key) const { return _entries.contains(std::string(key)); }
  /// The file of a key, relative to the content root. Throws `ContentError` naming an unknown key.
  const std::string& FileOf(std::string_view key) const;
  /// Reads and parses the file of a key. Throws `ContentError` or `JsonError`.
  Json ReadJson(std::string_view key) const;

  /// Loads the asset of a key as a T, at once, and holds one reference to it.
  /// Throws `ContentError` for an unknown key or file, `JsonError` for bad content
  /// or an asset that is not a T.
  template <class T>
  std::shared_ptr<T> Load(std::string_view key);
  /// Loads the asset of a key over frames: it completes at the next frame's early
  /// update (at once when already loaded). A failure completes the operation as
  /// failed with the message, which is also logged; on success it holds one reference.
  template <class T>
  Operation<std::shared_ptr<T>> LoadAsync(std::string key);
  /// Drops one reference; the last one drops the cached asset (a prefab's template goes with it).
  void Release(std::string_view key);
  /// True while the key's asset is cached.
  bool IsLoaded(std::string_view key) const { return _loaded.contains(std::string(key)); }
  /// References held on a key's asset.
  int ReferenceCount(std::string_view key) const;
  /// The key of a cached asset, or empty.
  std::string KeyOf(const ISerializable* asset) const;
  /// The cached asset of a key without taking a reference, or null.
  std::shared_ptr<ISerializable> FindLoaded(std::string_view key) const;

  /// Drops every cached asset (the scene loader does this when it goes, or when its scene manager shuts down).
  void Clear();

  /// Raised for every load of content that fails, at once or over frames, of an asset or (through the scene
  /// loader) of a scene or a prefab's copy, with the key and the reason. A load cut short because the loader
  /// went first is not a failure of the content and is not raised. A program that cannot play without its
  /// content stops on it.
  Event<const std::string&, const std::string&> OnLoadFailed;
  /// Raises `OnLoadFailed`.
  void ReportLoadFailure(const std::string& key, const std::string& reason) const { OnLoadFailed.Raise(key, reason); }

 private:
  std::shared_ptr<ISerializable> LoadUntyped(std::string_view key);
  std::shared_ptr<ISerializable> ReadAsset(const std::string& key);
  [[noreturn]] void FailType(std::string_view key, const ISerializable& asset, const std::string& expected);
  /// Runs `step` at the next early update, or fails `operation` when the catalogue is gone by then.
  void QueueLoad(const AsyncOperation& operation, std::function<void()> step);
  void Track(const AsyncOperation& operation);

  struct Loaded {
    std::shared_ptr<ISerializable> asset;
    int references = 0;
  };
  SceneManager* _scenes;
  const TypeRegistry* _registry;
  std::string _contentRoot;
  std::string _catalogueFile = "<catalogue>";
  std::string _startScene;
  std::map<std::string, std::string> _entries;
  std::unordered_map<std::string, Loaded> _loaded;
  std::vector<std::string> _loading;  // keys being read now, to stop reference cycles
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // queued loads check it
};

template <class T>
std::shared_ptr<T> AssetCatalogue::Load(std::string_view key) {
  std::shared_ptr<ISerializable> asset = LoadUntyped(key);
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
  if (!typed) FailType(key, *asset, JsonTypeName<T>::Get(*_registry));
  return typed;
}

template <class T>
Operation<std::shared_ptr<T>> AssetCatalogue::LoadAsync(std::string key) {
  auto operation = Operation<std::shared_ptr<T>>::Start();
  Track(operation);
  auto run = [this, key, operation] {
    try {
      operation.Succeed(Load<T>(key));
    } catch (const std::exception& error) {
      Log::Error("Failed to load asset '{}': {}", key, error.what());
      operation.Fail(error.what());
    }
  };
  if (IsLoaded(key))
    run();
  else
    QueueLoad(operation, run);
  return operation;
}

}  // namespace Engine
