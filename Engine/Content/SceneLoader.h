#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/ISceneLoader.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Engine {

class AssetCatalogue;
class SceneManager;

/// The content side of scene loading: owns the asset catalogue, reads scene
/// files and copies object trees, building them through the scene manager's
/// public API. Installs itself as the manager's loader for its lifetime, so
/// `SceneManager::LoadSceneAsync` and `Instantiate` work through it. One loader
/// exists at a time; make it after its scene manager.
///
/// A scene or prefab file may name a base ("$base") and state only its differences; the
/// catalogue applies the base before anything is built. The merge rule: objects match by
/// name (the k-th of a name the base's k-th), components by type, fields merge deeply,
/// entries the base lacks say "$add": true (with "$after" for their place), dropped ones
/// "$remove": true; a prefab's root may be renamed and the base's references follow it.
/// Details and errors are in `ContentInheritance`. References to components name their type
/// ("$component"), not their position (see `ObjectReferences.h`).
class SceneLoader final : public ISceneLoader {
 public:
  explicit SceneLoader(SceneManager& scenes);
  /// Drops every cached asset and uninstalls itself; loads still queued fail.
  ~SceneLoader() override;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  /// The loader alive now, or null.
  static SceneLoader* Current();

  /// The asset catalogue: keys of scenes, prefabs and other assets to their files.
  AssetCatalogue& Assets() const { return *_assets; }

  /// Reads the catalogue file and starts loading the start scene it names (single
  /// mode); logs "Scene '<key>' loaded" when it has. Returns false, after logging
  /// the error, when the catalogue cannot be read.
  bool LoadStartScene(const std::string& catalogueFile);

  Operation<SceneHandle> LoadSceneAsync(std::string key, LoadSceneMode mode) override;
  GameObject& Instantiate(const GameObject& original, Transform* parent) override;
  /// Loads the prefab of a key (holding one reference, for the instance) and
  /// instantiates it at the next early update. Fails when the key, the load or the
  /// parent (destroyed meanwhile) fails.
  Operation<ObjectHandle> InstantiateAsync(std::string prefabKey, Transform* parent = nullptr);
  void OnSceneManagerShutDown() override;

 private:
  SceneManager* _scenes;  // null once the manager has shut down
  std::unique_ptr<AssetCatalogue> _assets;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // queued steps check it
};

}  // namespace Engine
