#pragma once

#include <string>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class GameObject;
class Transform;

/// How a scene load treats the scenes already loaded.
enum class LoadSceneMode {
  Single,    ///< replaces every loaded scene except the kept one, and becomes active
  Additive,  ///< joins the loaded scenes; the active scene stays
};

/// What the scene manager asks of the layer that reads content: loading a scene
/// by key and copying an object tree. The content layer installs one with
/// `SceneManager::SetLoader`, so the scene layer itself never reads a file.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  /// Loads the scene of a key over frames (see `SceneManager::LoadSceneAsync`).
  virtual Operation<SceneHandle> LoadSceneAsync(std::string key, LoadSceneMode mode) = 0;
  /// Copies an object tree (see `SceneManager::Instantiate`).
  virtual GameObject& Instantiate(const GameObject& original, Transform* parent) = 0;
  /// The scene manager shuts down while the loader is installed: drop every
  /// asset that holds scene objects and never call the manager again.
  virtual void OnSceneManagerShutDown() = 0;
};

}  // namespace Engine
