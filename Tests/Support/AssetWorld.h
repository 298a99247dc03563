#pragma once

// A content folder, a scene world over it and the asset service with its three
// providers, for the asset and scene-flow tests. Also small content builders.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Services/Assets/Specifics/AssetsService.h"
#include "Support/ContentFolder.h"
#include "Support/SceneBuilders.h"

namespace Services::Assets {
class ObjectInstantiateProvider;
class ReferenceInstantiateProvider;
class ReferenceLoadProvider;
}  // namespace Services::Assets

namespace TestSupport {

/// Registers the scene types and the game's asset, scene-object, UI and scene-flow types, once.
void RegisterAssetTypes();

/// A prefab file whose root is named `name` and carries components of the given registered types.
std::string PrefabJson(const std::string& name, const std::vector<std::string>& componentTypes, bool active = true);
/// A scene file with one root object per name; "Parent/Child" makes a child.
std::string SceneJson(const std::vector<std::string>& objectPaths);

/// A throw-away content folder (files by relative path, catalogue entries by key)
/// with a scene world reading it and the three providers behind an `AssetsService`.
struct AssetWorld {
  explicit AssetWorld(const std::map<std::string, std::string>& files = {},
                      const std::map<std::string, std::string>& entries = {});

  /// Steps frames until the task ends (at most `maxFrames`), then returns its result.
  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 120) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) world.Step();
    EXPECT_TRUE(task.IsCompleted()) << "the task did not end within " << maxFrames << " frames";
    if constexpr (std::is_void_v<T>) task.Result();
    else return task.Result();
  }

  /// Holds a catalogue entry's references; 0 when the asset is not loaded.
  int HeldReferences(const std::string& key) const;

  ContentFolder folder;  // outlives the world that reads it
  SceneWorld world;
  std::shared_ptr<Services::Assets::ReferenceInstantiateProvider> instantiateProvider;
  std::shared_ptr<Services::Assets::ReferenceLoadProvider> loadProvider;
  std::shared_ptr<Services::Assets::ObjectInstantiateProvider> objectProvider;
  std::shared_ptr<Services::Assets::AssetsService> service;
};

}  // namespace TestSupport
