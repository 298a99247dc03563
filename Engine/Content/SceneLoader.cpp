/*
 * Loads scenes and prefabs from the catalogue and copies live object trees. All of them build
 * objects as templates first, then resolve references, inject, and place them last, so a failure
 * before placing can be undone by destroying the templates. The asynchronous calls return an
 * operation at once and finish it from a job queued on the scene manager, which runs again until
 * it returns true. Those jobs can outlive the loader, so they check `_alive` before touching it.
 */
#include "Engine/Content/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Content/Detail/ContentReader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {
SceneLoader* g_current = nullptr;
constexpr const char* kSceneType = "Engine.SceneAsset, Engine";
}  // namespace

SceneLoader::SceneLoader(SceneManager& scenes)
    : _scenes(&scenes), _assets(std::make_unique<AssetCatalogue>(scenes)) {
  assert(g_current == nullptr && "only one scene loader may exist at a time");
  assert(scenes.Loader() == nullptr && "the scene manager has a loader already");
  g_current = this;
  scenes.SetLoader(this);
}

// `_alive` has a single owner, as jobs hold only weak pointers, so the reset makes each queued job
// see that the loader is gone. A null `_scenes` means the manager shut down first and the assets
// were cleared then.
SceneLoader::~SceneLoader() {
  _alive.reset();
  if (_scenes != nullptr) {
    _assets->Clear();
    if (_scenes->Loader() == this) _scenes->SetLoader(nullptr);
  }
  if (g_current == this) g_current = nullptr;
}

SceneLoader* SceneLoader::Current() { return g_current; }

// The assets are cleared while the manager can still be reached, since dropping a prefab destroys
// objects in it. The null pointer then keeps the destructor away from the manager.
void SceneLoader::OnSceneManagerShutDown() {
  _assets->Clear();
  _scenes = nullptr;
}

// True means only that the load was started; the scene itself may still fail later.
bool SceneLoader::LoadStartScene(const std::string& catalogueFile) {
  try {
    _assets->LoadIndex(catalogueFile);
  } catch (const std::exception& error) {
    Log::Error("Cannot start without content: {}", error.what());
    return false;
  }
  const std::string key = _assets->StartScene();
  const Operation<SceneHandle> load = LoadSceneAsync(key, LoadSceneMode::Single);
  const AsyncOperation status = load;
  load.OnCompleted([status, key] {
    if (status.Succeeded()) Log::Info("Scene '{}' loaded", key);
  });
  return true;
}

// Copies by writing the tree to JSON in memory and reading it back. One context serves both
// passes, because writing fills the external tables that reading looks targets up in.
GameObject& SceneLoader::Instantiate(const GameObject& original, Transform* parent) {
  assert(_scenes != nullptr && "the scene manager shut down first");
  SceneManager& scenes = *_scenes;
  Detail::ContentContext context(scenes, _assets.get(), "<copy of '" + original.Name() + "'>");
  // Decides what gets copied: a reference to something under `original` becomes a path and ends at
  // its counterpart in the copy, while one to an outside object keeps its target.
  context.SetWriteRoot(&original);
  Json json;
  JsonArchive writer = JsonArchive::Writer(json, scenes.Registry());
  writer.SetUserContext(&context);
  Detail::ContentReader::WriteObject(writer, context, original);

  JsonArchive reader = JsonArchive::Reader(json, context.File(), scenes.Registry());
  reader.SetUserContext(&context);
  // Read without a parent even when one was given, so that nothing wakes before `Place`. It stands
  // outside the `try` because a failed read destroys its own root.
  GameObject& copy = Detail::ContentReader::ReadObject(reader, context, nullptr);
  try {
    // Fields must hold their final targets before injection, and both steps must succeed before
    // the copy enters a scene.
    context.ResolveFixups();
    scenes.Inject(copy);
  } catch (...) {
    copy.Destroy();
    throw;
  }
  scenes.Place(copy, parent, nullptr);
  return copy;
}

Operation<ObjectHandle> SceneLoader::InstantiateAsync(std::string prefabKey, Transform* parent) {
  assert(_scenes != nullptr && "the scene manager shut down first");
  auto operation = Operation<ObjectHandle>::Start();
  _scenes->Track(operation);
  // The parent may be destroyed before the job runs, so it is kept as a handle. `hasParent` tells
  // a parent that has gone from none being asked for, as both give null later.
  const ObjectHandle parentHandle = parent ? parent->GetGameObject().Handle() : ObjectHandle();
  const bool hasParent = parent != nullptr;
  Operation<std::shared_ptr<Prefab>> load = _assets->LoadAsync<Prefab>(prefabKey);
  _scenes->QueueJob([this, alive = std::weak_ptr<bool>(_alive), operation, load, parentHandle, hasParent, prefabKey] {
    // Returning false keeps the job queued, so it asks again on its next run.
    if (!load.IsDone()) return false;
    // Up to here only captured values are used; `this` and `_assets` may be touched only once this
    // check has passed.
    if (alive.expired()) {
      operation.Fail("cannot instantiate '" + prefabKey + "': the scene loader shut down first");
      return true;
    }
    if (!load.Succeeded()) {
      operation.Fail(load.Error());
      return true;
    }
    GameObject* parentObject = parentHandle.Get();
    if (hasParent && parentObject == nullptr) {
      // The successful load holds one reference meant for the instance. Without an instance
      // nothing would give it back, so it is released here and in the `catch` below.
      _assets->Release(prefabKey);
      const std::string message = "cannot instantiate '" + prefabKey + "': its parent was destroyed meanwhile";
      Log::Error("{}", message);
      operation.Fail(message);
      return true;
    }
    try {
      GameObject& instance = load.Result()->Instantiate(parentObject ? &parentObject->GetTransform() : nullptr);
      operation.Succeed(instance.Handle());
    } catch (const std::exception& error) {
      _assets->Release(prefabKey);
      Log::Error("Failed to instantiate '{}': {}", prefabKey, error.what());
      _assets->ReportLoadFailure(prefabKey, error.what());
      operation.Fail(error.what());
    }
    return true;
  });
  return operation;
}

Operation<SceneHandle> SceneLoader::LoadSceneAsync(std::string key, LoadSceneMode mode) {
  assert(_scenes != nullptr && "the scene manager shut down first");
  auto operation = Operation<SceneHandle>::Start();
  _scenes->Track(operation);
  // An unknown key fails at once, so the caller can receive an operation that is already finished
  // and no job is queued.
  if (!_assets->Contains(key)) {
    const std::string message = "Failed to load scene: no scene with key '" + key + "' in the catalogue";
    Log::Error("{}", message);
    _assets->ReportLoadFailure(key, message);
    operation.Fail(message);
    return operation;
  }
  // Shared so that the parsed file survives from the first run of the job to the second.
  auto json = std::make_shared<Json>();
  // Called only while the loader lives.
  auto fail = [this, operation, key](const std::exception& error) {
    Log::Error("Failed to load scene '{}': {}", key, error.what());
    _assets->ReportLoadFailure(key, error.what());
    operation.Fail(error.what());
    // Lets the job end with `return fail(error)`: true takes it off the queue.
    return true;
  };
  // `stage` lives in the closure and is changed between runs, hence `mutable`.
  _scenes->QueueJob([this, alive = std::weak_ptr<bool>(_alive), operation, key, mode, json, fail,
                     stage = 0]() mutable {
    if (alive.expired()) {
      // Cut short by the program's end: nothing is wrong with the scene, so nothing is logged.
      operation.Fail("the load of scene '" + key + "' was cut short: the scene loader shut down first");
      return true;
    }
    if (stage == 0) {
      // First frame: read the file.
      try {
        *json = _assets->ReadJson(key);
        const std::string& file = _assets->FileOf(key);
        // `contains` must come before the lookup, because `operator[]` on a mutable object would
        // insert a missing member as null.
        if (!json->is_object() || !json->contains(kTypeMember) || (*json)[kTypeMember] != kSceneType)
          throw JsonError(file, "$", std::string("expected an object with \"$type\": \"") + kSceneType + "\"");
      } catch (const std::exception& error) {
        return fail(error);
      }
      stage = 1;
      operation.ReportProgress(0.5f);
      return false;
    }
    // Second frame: build, inject and place the objects.
    SceneManager& scenes = *_scenes;
    const std::string& file = _assets->FileOf(key);
    Detail::ContentContext context(scenes, _assets.get(), file);
    JsonArchive archive = JsonArchive::Reader(*json, file, scenes.Registry());
    archive.SetUserContext(&context);
    archive.SetWarnUnknownMembers(true);
    std::vector<GameObject*> roots;
    try {
      archive.ReadObject([&] {
        // A file without "objects" is valid and gives an empty scene.
        if (archive.Has("objects"))
          archive.Descend(".objects", &(*json)["objects"], nullptr,
                          [&] { roots = Detail::ContentReader::ReadObjects(archive, context); });
      });
      context.ResolveFixups();
      // Every root is injected before any is placed, so a failure here still finds all of them
      // outside a scene.
      for (GameObject* root : roots) scenes.Inject(*root);
    } catch (const std::exception& error) {
      for (GameObject* root : roots) root->Destroy();
      return fail(error);
    }
    // The scene is created only after reading, resolving and injecting have succeeded, so a broken
    // file leaves no half-filled scene behind.
    Scene& scene = scenes.CreateScene(key, mode);
    for (GameObject* root : roots) scenes.Place(*root, nullptr, &scene);
    operation.Succeed(scene.Handle());
    return true;
  });
  return operation;
}

}  // namespace Engine
