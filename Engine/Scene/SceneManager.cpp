/*
 * Owns the scenes and drives everything in them from the frame loop: queued jobs at early update,
 * component callbacks in the fixed, normal and late updates, and the freeing of destroyed objects
 * at the end of the frame. Destroying and unloading therefore happen in two steps: a mark that
 * takes effect at once, then `FlushDestroyed`, which runs the final callbacks and releases memory.
 * Moves between owners detach an object first, then insert it, then update the scene pointers of
 * its subtree. Loading and copying content are passed to the installed loader.
 */
#include "Engine/Scene/SceneManager.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Detail/SceneSlots.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/SceneRevision.h"

namespace Engine {
namespace {
SceneManager* g_current = nullptr;
}  // namespace

SceneManager::SceneManager(FrameLoop& loop, const TypeRegistry& registry) : _loop(&loop), _registry(&registry) {
  assert(g_current == nullptr && "only one scene manager may exist at a time");
  g_current = this;
  _templateScene = std::make_unique<Scene>(Scene::ConstructKey{}, *this, "Templates", SceneHandle{++_lastSceneId});
  _templateScene->_holdsTemplates = true;
  // An object made without a parent or scene goes to the active scene, so one has to exist from
  // the start.
  _activeScene = &CreateScene("Untitled");

  _handlers.push_back(loop.AddHandler(FramePhase::EarlyUpdate, PhaseOrder::Components, [this] { RunJobs(); }));
  // Pending changes are applied before each of the three component phases, so objects created or
  // destroyed since the last one are accounted for when callbacks run.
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
  // The handlers captured `this`, so they must be gone before the manager is.
  for (PhaseHandlerId id : _handlers) _loop->RemoveHandler(id);
  // Whoever waits on an unfinished operation hears that it ended.
  std::vector<AsyncOperation> unfinished = std::move(_operations);
  for (const AsyncOperation& operation : unfinished) operation.Fail("the scene manager shut down first");
  _jobs.clear();
  // The pointer is cleared before the call, so a load requested during the loader's shutdown finds
  // no loader.
  if (ISceneLoader* loader = std::exchange(_loader, nullptr)) loader->OnSceneManagerShutDown();
  // Dependents go before what they depend on: the scenes loaded last first, the
  // templates, then the kept scene with the run-wide systems (the root scope, the
  // event bus) that the others' disable reactions still reach.
  std::vector<Scene*> all;
  for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) all.push_back(scene->get());
  all.push_back(_templateScene.get());
  if (_keptScene) all.push_back(_keptScene.get());
  for (Scene* scene : all)
    for (GameObject* root : scene->Roots()) root->Destroy();
  // Runs OnDisable and OnDestroy while the scenes still exist, since `DetachFromOwner` looks for
  // each root in its scene's list.
  FlushDestroyed();
  _scenes.clear();
  _keptScene.reset();
  _templateScene.reset();
  // Checked only after every scene is released, when no slot should still be occupied.
  const std::size_t objects = Detail::ObjectSlots().ReportLeaks("Scene manager");
  const std::size_t components = Detail::ComponentSlots().ReportLeaks("Scene manager");
  assert(objects == 0 && components == 0 && "scene objects outlived their manager");
  (void)objects;
  (void)components;
  if (g_current == this) g_current = nullptr;
}

SceneManager* SceneManager::Current() { return g_current; }

// Builds the object while inactive, links it to its owner and activates it last, so Awake and
// OnEnable already see its transform, parent and scene. Those callbacks may destroy the object,
// but the returned reference stays good until the flush.
GameObject& SceneManager::CreateObject(const ObjectDef& def) {
  SceneRevision::Bump();
  auto object = std::make_unique<GameObject>(GameObject::ConstructKey{}, *this, def.name);
  GameObject& created = *object;
  created._layer = std::clamp(def.layer, 0, 31);
  assert(def.layer >= 0 && def.layer < 32 && "layers are 0 to 31");
  created._activeSelf = def.active;
  Transform& transform = created.GetTransform();
  transform.SetLocalPosition(def.localPosition);
  transform.SetLocalRotation(def.localRotation);
  transform.SetLocalScale(def.localScale);
  // A parent takes precedence: the object joins the parent's scene and `def.scene` is ignored.
  if (def.parent != nullptr) {
    GameObject& parent = def.parent->GetGameObject();
    created._parent = &parent;
    created._scene = parent._scene;
    parent._children.push_back(std::move(object));
    SceneRevision::BumpShape();
    // Made under an object that is going away: it goes with it.
    if (parent._destroyed) created.MarkDestroyed();
  } else {
    Scene* scene = def.scene ? def.scene : _activeScene;
    // A root added to an unloading scene would keep its list from becoming empty, and only empty
    // scenes are removed.
    if (!scene->_loaded) {
      Log::Warning("Scene '{}' is unloading: '{}' goes to the active scene instead", scene->Name(), def.name);
      scene = _activeScene;
    }
    created._scene = scene;
    scene->_roots.push_back(std::move(object));
  }
  MarkDirty(created);
  created.RefreshActiveInHierarchy();
  return created;
}

GameObject& SceneManager::CreateObject(std::string name, Transform* parent) {
  return CreateObject(ObjectDef{.name = std::move(name), .parent = parent});
}

void SceneManager::Destroy(GameObject& object) { object.Destroy(); }

// A refused scene is logged and the active scene stays as it was.
void SceneManager::SetActiveScene(Scene& scene) {
  if (scene._keptAcrossLoads || scene._holdsTemplates || !scene._loaded) {
    Log::Error("Scene '{}' cannot be the active scene: make a loaded scene active", scene.Name());
    return;
  }
  _activeScene = &scene;
}

Scene& SceneManager::CreateScene(std::string name) {
  // Scenes are held by pointer, so their addresses survive growth of the list; objects and
  // `_activeScene` refer to them directly.
  _scenes.push_back(
      std::make_unique<Scene>(Scene::ConstructKey{}, *this, std::move(name), SceneHandle{++_lastSceneId}));
  _scheduler.MarkReordered();
  return *_scenes.back();
}

Scene& SceneManager::CreateScene(std::string name, LoadSceneMode mode) {
  // Taken before the new scene is made, so that it is not among those unloaded. The kept and
  // template scenes live outside `_scenes` and are never in this list.
  const std::vector<Scene*> previous = LoadedScenes();
  Scene& scene = CreateScene(std::move(name));
  if (mode == LoadSceneMode::Single) {
    // The new scene is active before the old ones go, so none is made to replace them.
    _activeScene = &scene;
    for (Scene* loaded : previous) UnloadNow(*loaded);
  }
  return scene;
}

// Made on first request and held outside `_scenes`, which keeps it out of reach of a single-mode
// load.
Scene& SceneManager::KeptScene() {
  if (!_keptScene) {
    _keptScene = std::make_unique<Scene>(Scene::ConstructKey{}, *this, "KeptAcrossLoads", SceneHandle{++_lastSceneId});
    _keptScene->_keptAcrossLoads = true;
  }
  return *_keptScene;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, not just the given object, because a child is owned by its parent.
  GameObject& root = object.GetTransform().Root().GetGameObject();
  Scene& kept = KeptScene();
  if (root._scene == &kept) return;
  // Detaching finds the object through its current `_scene`, so the scene pointers may change only
  // afterwards.
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  kept._roots.push_back(std::move(owned));
  root.SetSceneRecursive(&kept);
  _scheduler.MarkReordered();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes)
    if (scene->_loaded) scenes.push_back(scene.get());
  return scenes;
}

// The kept scene can be found by handle but not by name; the template scene by neither. Scenes
// being unloaded are not found.
Scene* SceneManager::FindScene(SceneHandle handle) const {
  for (const auto& scene : _scenes)
    if (scene->_loaded && scene->_handle == handle) return scene.get();
  if (_keptScene && _keptScene->_handle == handle) return _keptScene.get();
  return nullptr;
}

// When several loaded scenes share a name, the one created first is returned.
Scene* SceneManager::FindScene(std::string_view name) const {
  for (const auto& scene : _scenes)
    if (scene->_loaded && scene->_name == name) return scene.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::ScenesInTreeOrder() const {
  // The kept scene first: it holds the run-wide systems the others rely on.
  std::vector<Scene*> scenes;
  if (_keptScene) scenes.push_back(_keptScene.get());
  // Unloading scenes are included, because their objects stay in them until the flush.
  for (const auto& scene : _scenes) scenes.push_back(scene.get());
  return scenes;
}

void SceneManager::ApplyPendingChanges() { _scheduler.ApplyPendingChanges(ScenesInTreeOrder()); }

// Only the object on which destruction was requested is queued; its descendants are marked with it
// and freed through it.
void SceneManager::QueueDestroyed(GameObject& object) {
  object.MarkDestroyed();
  _destroyedObjects.push_back(&object);
  MarkDirty(object);
}

void SceneManager::QueueDestroyed(Component& component) {
  component._state.destroyed = true;
  Detail::ComponentSlots().Destroy(component._slot);
  _destroyedComponents.push_back(&component);
  MarkDirty(component.GetGameObject());
}

void SceneManager::FlushDestroyed() {
  bool freed = false;
  // OnDisable and OnDestroy may destroy further objects or components, so passes repeat until both
  // queues are empty.
  while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
    // Components destroyed on their own; those of destroyed objects go with them.
    const std::vector<Component*> components = std::move(_destroyedComponents);
    _destroyedComponents.clear();
    for (Component* component : components) {
      GameObject& owner = component->GetGameObject();
      if (owner._destroyed) continue;
      if (component->_state.live) owner.DisableComponent(*component);
      // A component that never woke gets no OnDestroy. The erase below frees the component, so it
      // has to come last.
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
      // If child B and then its parent A were destroyed, both are queued. B has a destroyed
      // ancestor, so only A is kept and B is freed with it.
      bool ancestorDestroyed = false;
      for (GameObject* parent = object->_parent; parent && !ancestorDestroyed; parent = parent->_parent)
        ancestorDestroyed = parent->_destroyed;
      if (!ancestorDestroyed) topmost.push_back(object);
    }
    for (GameObject* object : topmost) FreeObject(*object);
    freed = true;
  }
  const std::size_t scenes = _scenes.size();
  RemoveEmptyUnloadedScenes();
  // The phase lists are joined again only when this flush changed what they hold; each tree that
  // lost an object or component was marked when it was destroyed.
  if (freed || _scenes.size() != scenes) _scheduler.MarkReordered();
}

// For a parent P with a child C the order is OnDisable on P, OnDisable on C, OnDestroy on P,
// OnDestroy on C. No OnDestroy in the subtree runs before all its live components are disabled.
void SceneManager::FreeObject(GameObject& object) {
  SceneRevision::Bump();
  // Disable the whole subtree first, then destroy it, both parent first.
  std::vector<GameObject*> subtree{&object};
  // The list grows while it is walked, which puts every parent ahead of its children.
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
  // The tree is unlinked from its owner before its destructors run.
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  owned.reset();
}

// Accepts roots only, since a child's scene is that of its root; other calls do nothing.
void SceneManager::MoveToScene(GameObject& root, Scene& scene) {
  if (root.Parent() != nullptr || root._scene == &scene) return;
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  scene._roots.push_back(std::move(owned));
  root.SetSceneRecursive(&scene);
  _scheduler.MarkReordered();
  // Moving a tree into or out of the template scene changes whether it can be active.
  root.RefreshActiveInHierarchy();
}

// A step returns true when it is finished; one that returns false is called again at the next
// early update.
void SceneManager::QueueJob(std::function<bool()> step) { _jobs.push_back(std::move(step)); }

void SceneManager::Track(const AsyncOperation& operation) {
  // Finished operations are dropped on each addition, so the list does not grow without end.
  std::erase_if(_operations, [](const AsyncOperation& tracked) { return tracked.IsDone(); });
  _operations.push_back(operation);
}

void SceneManager::RunJobs() {
  // Jobs queued while these run start at the next early update.
  std::vector<std::function<bool()>> running = std::move(_jobs);
  _jobs.clear();
  std::vector<std::function<bool()>> waiting;
  for (auto& job : running) {
    // Starts as true so that a step that throws is logged and dropped rather than retried.
    bool finished = true;
    try {
      finished = job();
    } catch (const std::exception& error) {
      // A completion callback that throws must not take the other jobs with it.
      Log::Error("An asynchronous scene or content step failed: {}", error.what());
    }
    if (!finished) waiting.push_back(std::move(job));
  }
  // Unfinished jobs keep their place ahead of new ones: if A is unfinished and B finishes after
  // queuing C, the next run is A, then C.
  waiting.insert(waiting.end(), std::make_move_iterator(_jobs.begin()), std::make_move_iterator(_jobs.end()));
  _jobs = std::move(waiting);
}

// Goes parent first. The child count is read again each time, so children the injector adds to
// this object are visited too.
void SceneManager::Inject(GameObject& root) {
  if (!_injector) return;
  _injector(root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) Inject(root.Child(i));
}

// Moves an object, root or not, under `parent`; without one it becomes a root of `scene`, or of
// the active scene when that is null too. The old tree is marked before detaching, which clears
// the link to it.
void SceneManager::Place(GameObject& root, Transform* parent, Scene* scene) {
  MarkDirty(root);  // the tree it leaves
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  if (parent != nullptr) {
    GameObject& newParent = parent->GetGameObject();
    owned->_parent = &newParent;
    newParent._children.push_back(std::move(owned));
    SceneRevision::BumpShape();
    root.SetSceneRecursive(newParent._scene);
  } else {
    Scene* target = scene ? scene : _activeScene;
    target->_roots.push_back(std::move(owned));
    root.SetSceneRecursive(target);
  }
  MarkDirty(root);  // the tree it joins
  root.RefreshActiveInHierarchy();
}

// Throws without a loader, because a returned reference cannot express failure; `LoadSceneAsync`
// reports the same case through its operation.
GameObject& SceneManager::Instantiate(const GameObject& original, Transform* parent) {
  if (_loader == nullptr)
    throw std::runtime_error("cannot copy '" + original.Name() +
                             "': no scene loader is installed; create the content layer's SceneLoader first");
  return _loader->Instantiate(original, parent);
}

Operation<SceneHandle> SceneManager::LoadSceneAsync(std::string key, LoadSceneMode mode) {
  if (_loader != nullptr) return _loader->LoadSceneAsync(std::move(key), mode);
  auto operation = Operation<SceneHandle>::Start();
  const std::string message = "Failed to load scene '" + key +
                              "': no scene loader is installed; create the content layer's SceneLoader first";
  Log::Error("{}", message);
  operation.Fail(message);
  return operation;
}

// Objects are marked destroyed during the call, while success is reported by a job at a later
// early update. A second call for the same scene fails, since its loaded flag is already cleared.
Operation<SceneHandle> SceneManager::UnloadSceneAsync(Scene& scene) {
  auto operation = Operation<SceneHandle>::Start();
  Track(operation);
  if (scene._keptAcrossLoads || scene._holdsTemplates || !scene._loaded) {
    const std::string message = "Cannot unload scene '" + scene.Name() + "': it is not a loaded scene";
    Log::Error("{}", message);
    operation.Fail(message);
    return operation;
  }
  // Copied because the flush may free the scene before the job runs.
  const SceneHandle handle = scene.Handle();
  UnloadNow(scene);
  QueueJob([operation, handle] {
    operation.Succeed(handle);
    return true;
  });
  return operation;
}

void SceneManager::UnloadNow(Scene& scene) {
  // Cleared first, so that the scene is no longer offered as a replacement below and new objects
  // are sent elsewhere.
  scene._loaded = false;
  for (GameObject* root : scene.Roots()) root->Destroy();
  if (_activeScene == &scene) {
    const std::vector<Scene*> remaining = LoadedScenes();
    // Unloading the last loaded scene creates an empty "Untitled" one, so there is still an active
    // scene.
    _activeScene = remaining.empty() ? &CreateScene("Untitled") : remaining.front();
  }
  MarkDirty();
}

void SceneManager::RemoveEmptyUnloadedScenes() {
  // Destroyed roots remain listed until they are freed, so an unloaded scene goes only once the
  // flush has emptied it.
  std::erase_if(_scenes, [](const std::unique_ptr<Scene>& scene) { return !scene->_loaded && scene->_roots.empty(); });
}

}  // namespace Engine
