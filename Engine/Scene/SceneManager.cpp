#include "Engine/Scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/Detail/ContentContext.h"
#include "Engine/Content/Detail/ContentReader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {
SceneManager* g_current = nullptr;
}  // namespace

SceneManager::SceneManager(FrameLoop& loop, const TypeRegistry& registry) : _loop(&loop), _registry(&registry) {
  assert(g_current == nullptr && "only one scene manager may exist at a time");
  g_current = this;
  _templateScene = std::make_unique<Scene>(Scene::ConstructKey{}, *this, "Templates", SceneHandle{++_lastSceneId});
  _templateScene->_holdsTemplates = true;
  _activeScene = &CreateScene("Untitled");
  _assets = std::make_unique<AssetCatalogue>(*this);

  _handlers.push_back(loop.AddHandler(FramePhase::EarlyUpdate, PhaseOrder::Components, [this] { RunJobs(); }));
  _handlers.push_back(loop.AddHandler(FramePhase::FixedStep, PhaseOrder::Components, [this] {
    ApplyPendingChanges();
    _scheduler.RunFixedUpdate();
  }));
  _handlers.push_back(loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [this] {
    ApplyPendingChanges();
    _scheduler.RunUpdate();
  }));
  _handlers.push_back(loop.AddHandler(FramePhase::LateUpdate, PhaseOrder::Components, [this] {
    ApplyPendingChanges();
    _scheduler.RunLateUpdate();
  }));
  _handlers.push_back(loop.AddHandler(FramePhase::EndOfFrame, PhaseOrder::Cleanup, [this] { FlushDestroyed(); }));
}

SceneManager::~SceneManager() {
  _shuttingDown = true;
  for (PhaseHandlerId id : _handlers) _loop->RemoveHandler(id);
  // Whoever waits on an unfinished operation hears that it ended.
  std::vector<AsyncOperation> unfinished = std::move(_operations);
  for (const AsyncOperation& operation : unfinished) operation.Fail("the scene manager shut down first");
  _jobs.clear();
  _assets->Clear();
  std::vector<Scene*> all = ScenesInTreeOrder();
  all.push_back(_templateScene.get());
  for (Scene* scene : all)
    for (GameObject* root : scene->Roots()) root->Destroy();
  FlushDestroyed();
  _scenes.clear();
  _keptScene.reset();
  _templateScene.reset();
  const std::size_t objects = Detail::SlotTable<GameObject>::Instance().LiveCount();
  const std::size_t components = Detail::SlotTable<Component>::Instance().LiveCount();
  if (objects != 0 || components != 0)
    Log::Error("Scene manager shut down with {} objects and {} components still alive", objects, components);
  assert(objects == 0 && components == 0 && "scene objects outlived their manager");
  if (g_current == this) g_current = nullptr;
}

SceneManager* SceneManager::Current() { return g_current; }

GameObject& SceneManager::CreateObject(const ObjectDef& def) {
  auto object = std::make_unique<GameObject>(GameObject::ConstructKey{}, *this, def.name);
  GameObject& created = *object;
  created._layer = std::clamp(def.layer, 0, 31);
  assert(def.layer >= 0 && def.layer < 32 && "layers are 0 to 31");
  created._activeSelf = def.active;
  Transform& transform = created.GetTransform();
  transform.SetLocalPosition(def.localPosition);
  transform.SetLocalRotation(def.localRotation);
  transform.SetLocalScale(def.localScale);
  if (def.parent != nullptr) {
    GameObject& parent = def.parent->GetGameObject();
    created._parent = &parent;
    created._scene = parent._scene;
    parent._children.push_back(std::move(object));
    // Made under an object that is going away: it goes with it.
    if (parent._destroyed) created.MarkDestroyed();
  } else {
    Scene* scene = def.scene ? def.scene : _activeScene;
    if (!scene->_loaded) {
      Log::Warning("Scene '{}' is unloading: '{}' goes to the active scene instead", scene->Name(), def.name);
      scene = _activeScene;
    }
    created._scene = scene;
    scene->_roots.push_back(std::move(object));
  }
  MarkDirty();
  created.RefreshActiveInHierarchy();
  return created;
}

GameObject& SceneManager::CreateObject(std::string name, Transform* parent) {
  return CreateObject(ObjectDef{.name = std::move(name), .parent = parent});
}

void SceneManager::Destroy(GameObject& object) { object.Destroy(); }

void SceneManager::SetActiveScene(Scene& scene) {
  if (scene._keptAcrossLoads || scene._holdsTemplates || !scene._loaded) {
    Log::Error("Scene '{}' cannot be the active scene: make a loaded scene active", scene.Name());
    return;
  }
  _activeScene = &scene;
}

Scene& SceneManager::CreateScene(std::string name) {
  _scenes.push_back(
      std::make_unique<Scene>(Scene::ConstructKey{}, *this, std::move(name), SceneHandle{++_lastSceneId}));
  MarkDirty();
  return *_scenes.back();
}

Scene& SceneManager::KeptScene() {
  if (!_keptScene) {
    _keptScene = std::make_unique<Scene>(Scene::ConstructKey{}, *this, "KeptAcrossLoads", SceneHandle{++_lastSceneId});
    _keptScene->_keptAcrossLoads = true;
  }
  return *_keptScene;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.GetTransform().Root().GetGameObject();
  Scene& kept = KeptScene();
  if (root._scene == &kept) return;
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  kept._roots.push_back(std::move(owned));
  root.SetSceneRecursive(&kept);
  MarkDirty();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes)
    if (scene->_loaded) scenes.push_back(scene.get());
  return scenes;
}

Scene* SceneManager::FindScene(SceneHandle handle) const {
  for (const auto& scene : _scenes)
    if (scene->_loaded && scene->_handle == handle) return scene.get();
  if (_keptScene && _keptScene->_handle == handle) return _keptScene.get();
  return nullptr;
}

Scene* SceneManager::FindScene(std::string_view name) const {
  for (const auto& scene : _scenes)
    if (scene->_loaded && scene->_name == name) return scene.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::ScenesInTreeOrder() const {
  // The kept scene first: it holds the run-wide systems the others rely on.
  std::vector<Scene*> scenes;
  if (_keptScene) scenes.push_back(_keptScene.get());
  for (const auto& scene : _scenes) scenes.push_back(scene.get());
  return scenes;
}

void SceneManager::ApplyPendingChanges() { _scheduler.ApplyPendingChanges(ScenesInTreeOrder()); }

void SceneManager::QueueDestroyed(GameObject& object) {
  object.MarkDestroyed();
  _destroyedObjects.push_back(&object);
  MarkDirty();
}

void SceneManager::QueueDestroyed(Component& component) {
  component._state.destroyed = true;
  Detail::SlotTable<Component>::Instance().Free(component._slot);
  _destroyedComponents.push_back(&component);
  MarkDirty();
}

void SceneManager::FlushDestroyed() {
  while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
    // Components destroyed on their own; those of destroyed objects go with them.
    const std::vector<Component*> components = std::move(_destroyedComponents);
    _destroyedComponents.clear();
    for (Component* component : components) {
      GameObject& owner = component->GetGameObject();
      if (owner._destroyed) continue;
      if (component->_state.live) owner.DisableComponent(*component);
      if (component->_state.awoken) Detail::ComponentScheduler::Invoke(*component, "OnDestroy", &Component::OnDestroy);
      component->_destroySource.Cancel();
      std::erase_if(owner._components, [&](const auto& owned) { return owned.get() == component; });
    }

    // Only the topmost destroyed objects are freed: their subtrees go with them.
    // Nothing is freed while the ancestors are checked.
    const std::vector<GameObject*> queued = std::move(_destroyedObjects);
    _destroyedObjects.clear();
    std::vector<GameObject*> topmost;
    for (GameObject* object : queued) {
      bool ancestorDestroyed = false;
      for (GameObject* parent = object->_parent; parent && !ancestorDestroyed; parent = parent->_parent)
        ancestorDestroyed = parent->_destroyed;
      if (!ancestorDestroyed) topmost.push_back(object);
    }
    for (GameObject* object : topmost) FreeObject(*object);
  }
  RemoveEmptyUnloadedScenes();
  MarkDirty();
}

void SceneManager::FreeObject(GameObject& object) {
  // Disable the whole subtree first, then destroy it, both parent first.
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (const auto& child : subtree[i]->_children) subtree.push_back(child.get());
  for (GameObject* node : subtree) {
    node->_activeInHierarchy = false;
    std::vector<Component*> components;
    for (const auto& component : node->_components) components.push_back(component.get());
    for (Component* component : components)
      if (component->_state.live) node->DisableComponent(*component);
  }
  for (GameObject* node : subtree) {
    std::vector<Component*> components;
    for (const auto& component : node->_components) components.push_back(component.get());
    for (Component* component : components) {
      if (component->_state.awoken) Detail::ComponentScheduler::Invoke(*component, "OnDestroy", &Component::OnDestroy);
      component->_destroySource.Cancel();
    }
  }
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  owned.reset();
}

void SceneManager::MoveToScene(GameObject& root, Scene& scene) {
  if (root.Parent() != nullptr || root._scene == &scene) return;
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  scene._roots.push_back(std::move(owned));
  root.SetSceneRecursive(&scene);
  MarkDirty();
  root.RefreshActiveInHierarchy();
}

void SceneManager::QueueJob(std::function<bool()> step) { _jobs.push_back(std::move(step)); }

void SceneManager::Track(const AsyncOperation& operation) {
  std::erase_if(_operations, [](const AsyncOperation& tracked) { return tracked.IsDone(); });
  _operations.push_back(operation);
}

void SceneManager::RunJobs() {
  // Jobs queued while these run start at the next early update.
  std::vector<std::function<bool()>> running = std::move(_jobs);
  _jobs.clear();
  std::vector<std::function<bool()>> waiting;
  for (auto& job : running) {
    bool finished = true;
    try {
      finished = job();
    } catch (const std::exception& error) {
      // A completion callback that throws must not take the other jobs with it.
      Log::Error("An asynchronous scene or content step failed: {}", error.what());
    }
    if (!finished) waiting.push_back(std::move(job));
  }
  waiting.insert(waiting.end(), std::make_move_iterator(_jobs.begin()), std::make_move_iterator(_jobs.end()));
  _jobs = std::move(waiting);
}

void SceneManager::Inject(GameObject& root) {
  if (!_injector) return;
  _injector(root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) Inject(root.Child(i));
}

void SceneManager::Place(GameObject& root, Transform* parent, Scene* scene) {
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  if (parent != nullptr) {
    GameObject& newParent = parent->GetGameObject();
    owned->_parent = &newParent;
    newParent._children.push_back(std::move(owned));
    root.SetSceneRecursive(newParent._scene);
  } else {
    Scene* target = scene ? scene : _activeScene;
    target->_roots.push_back(std::move(owned));
    root.SetSceneRecursive(target);
  }
  MarkDirty();
  root.RefreshActiveInHierarchy();
}

GameObject& SceneManager::Instantiate(const GameObject& original, Transform* parent) {
  Detail::ContentContext context(*this, _assets.get(), "<copy of '" + original.Name() + "'>");
  context.SetWriteRoot(&original);
  Json json;
  JsonArchive writer = JsonArchive::Writer(json, *_registry);
  writer.SetUserContext(&context);
  Detail::ContentReader::WriteObject(writer, context, original);

  JsonArchive reader = JsonArchive::Reader(json, context.File(), *_registry);
  reader.SetUserContext(&context);
  GameObject& copy = Detail::ContentReader::ReadObject(reader, context, nullptr);
  try {
    context.ResolveFixups();
    Inject(copy);
  } catch (...) {
    copy.Destroy();
    throw;
  }
  Place(copy, parent, nullptr);
  return copy;
}

GameObject& SceneManager::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = prefab.Root();
  if (root == nullptr) throw ContentError("cannot instantiate a prefab that holds no object");
  return Instantiate(*root, parent);
}

Operation<ObjectHandle> SceneManager::InstantiateAsync(std::string prefabKey, Transform* parent) {
  auto operation = Operation<ObjectHandle>::Start();
  Track(operation);
  const ObjectHandle parentHandle = parent ? parent->GetGameObject().Handle() : ObjectHandle();
  const bool hasParent = parent != nullptr;
  Operation<std::shared_ptr<Prefab>> load = _assets->LoadAsync<Prefab>(prefabKey);
  QueueJob([this, operation, load, parentHandle, hasParent, prefabKey] {
    if (!load.IsDone()) return false;
    if (!load.Succeeded()) {
      operation.Fail(load.Error());
      return true;
    }
    GameObject* parentObject = parentHandle.Get();
    if (hasParent && parentObject == nullptr) {
      _assets->Release(prefabKey);
      const std::string message = "cannot instantiate '" + prefabKey + "': its parent was destroyed meanwhile";
      Log::Error("{}", message);
      operation.Fail(message);
      return true;
    }
    try {
      GameObject& instance = Instantiate(*load.Result(), parentObject ? &parentObject->GetTransform() : nullptr);
      operation.Succeed(instance.Handle());
    } catch (const std::exception& error) {
      _assets->Release(prefabKey);
      Log::Error("Failed to instantiate '{}': {}", prefabKey, error.what());
      operation.Fail(error.what());
    }
    return true;
  });
  return operation;
}

Operation<SceneHandle> SceneManager::LoadSceneAsync(std::string key, LoadSceneMode mode) {
  auto operation = Operation<SceneHandle>::Start();
  Track(operation);
  if (!_assets->Contains(key)) {
    const std::string message = "Failed to load scene: no scene with key '" + key + "' in the catalogue";
    Log::Error("{}", message);
    operation.Fail(message);
    return operation;
  }
  auto json = std::make_shared<Json>();
  auto fail = [operation, key](const std::exception& error) {
    Log::Error("Failed to load scene '{}': {}", key, error.what());
    operation.Fail(error.what());
    return true;
  };
  QueueJob([this, operation, key, mode, json, fail, stage = 0]() mutable {
    if (stage == 0) {
      // First frame: read the file.
      try {
        *json = _assets->ReadJson(key);
        const std::string& file = _assets->FileOf(key);
        if (!json->is_object() || !json->contains(kTypeMember) || (*json)[kTypeMember] != "Engine.SceneAsset, Engine")
          throw JsonError(file, "$", "expected an object with \"$type\": \"Engine.SceneAsset, Engine\"");
      } catch (const std::exception& error) {
        return fail(error);
      }
      stage = 1;
      operation.ReportProgress(0.5f);
      return false;
    }
    // Second frame: build, inject and place the objects.
    const std::string& file = _assets->FileOf(key);
    Detail::ContentContext context(*this, _assets.get(), file);
    JsonArchive archive = JsonArchive::Reader(*json, file, *_registry);
    archive.SetUserContext(&context);
    archive.SetWarnUnknownMembers(true);
    std::vector<GameObject*> roots;
    try {
      archive.ReadObject([&] {
        if (archive.Has("objects"))
          archive.Descend(".objects", &(*json)["objects"], nullptr,
                          [&] { roots = Detail::ContentReader::ReadObjects(archive, context); });
      });
      context.ResolveFixups();
      for (GameObject* root : roots) Inject(*root);
    } catch (const std::exception& error) {
      for (GameObject* root : roots) root->Destroy();
      return fail(error);
    }
    const std::vector<Scene*> previous = LoadedScenes();
    Scene& scene = CreateScene(key);
    if (mode == LoadSceneMode::Single) {
      // The new scene is active before the old ones go, so none is made to replace them.
      _activeScene = &scene;
      for (Scene* loaded : previous) UnloadNow(*loaded);
    }
    for (GameObject* root : roots) Place(*root, nullptr, &scene);
    operation.Succeed(scene.Handle());
    return true;
  });
  return operation;
}

bool SceneManager::LoadStartScene(const std::string& catalogueFile) {
  try {
    _assets->LoadIndex(catalogueFile);
  } catch (const std::exception& error) {
    Log::Error("Cannot start without content: {}", error.what());
    return false;
  }
  const std::string key = _assets->StartScene();
  const Operation<SceneHandle> load = LoadSceneAsync(key);
  const AsyncOperation status = load;
  load.OnCompleted([status, key] {
    if (status.Succeeded()) Log::Info("Scene '{}' loaded", key);
  });
  return true;
}

Operation<SceneHandle> SceneManager::UnloadSceneAsync(Scene& scene) {
  auto operation = Operation<SceneHandle>::Start();
  Track(operation);
  if (scene._keptAcrossLoads || scene._holdsTemplates || !scene._loaded) {
    const std::string message = "Cannot unload scene '" + scene.Name() + "': it is not a loaded scene";
    Log::Error("{}", message);
    operation.Fail(message);
    return operation;
  }
  const SceneHandle handle = scene.Handle();
  UnloadNow(scene);
  QueueJob([operation, handle] {
    operation.Succeed(handle);
    return true;
  });
  return operation;
}

void SceneManager::UnloadNow(Scene& scene) {
  scene._loaded = false;
  for (GameObject* root : scene.Roots()) root->Destroy();
  if (_activeScene == &scene) {
    const std::vector<Scene*> remaining = LoadedScenes();
    _activeScene = remaining.empty() ? &CreateScene("Untitled") : remaining.front();
  }
  MarkDirty();
}

void SceneManager::RemoveEmptyUnloadedScenes() {
  std::erase_if(_scenes, [](const std::unique_ptr<Scene>& scene) { return !scene->_loaded && scene->_roots.empty(); });
}

}  // namespace Engine
