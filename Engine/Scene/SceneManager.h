#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/Detail/ComponentScheduler.h"
#include "Engine/Scene/ISceneLoader.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

class GameObject;
class Transform;

/// What a new object starts with. Unset fields keep these defaults.
struct ObjectDef {
  std::string name = "GameObject";
  Transform* parent = nullptr;  ///< null: a root of `scene`
  Scene* scene = nullptr;       ///< null: the active scene; ignored when a parent is given
  bool active = true;           ///< own active flag
  int layer = 0;                ///< 0 to 31
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
};

/// Owns the loaded scenes and runs their components through the frame loop:
/// fixed steps, updates and late updates at `PhaseOrder::Components`, deferred
/// destruction at the end of the frame (`PhaseOrder::Cleanup`). One manager
/// exists at a time; it starts with one empty scene, "Untitled", as the active one.
class SceneManager {
 public:
  explicit SceneManager(FrameLoop& loop, const TypeRegistry& registry = TypeRegistry::Instance());
  /// Destroys every scene at once, running OnDisable and OnDestroy.
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /// The manager alive now, or null.
  static SceneManager* Current();

  const TypeRegistry& Registry() const { return *_registry; }
  FrameLoop& Loop() const { return *_loop; }

  /// Creates an object. When it is active in the hierarchy, the components added
  /// to it later wake and enable at once.
  GameObject& CreateObject(const ObjectDef& def);
  /// Creates an active object named `name` under `parent`, or a root of the active scene.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  /// Destroys an object at the end of the frame; its handles stop resolving at once.
  void Destroy(GameObject& object);

  /// The scene that new roots go to.
  Scene& ActiveScene() const { return *_activeScene; }
  /// Makes a loaded scene the active one; the kept scene cannot be active.
  void SetActiveScene(Scene& scene);
  /// Creates an empty scene after the loaded ones.
  Scene& CreateScene(std::string name);
  /// Creates an empty scene after the loaded ones as a load in `mode` would:
  /// single mode makes it active, then unloads every other loaded scene (the kept
  /// one stays); additive mode leaves the active scene as it is.
  Scene& CreateScene(std::string name, LoadSceneMode mode);
  /// The scene of objects kept across single-mode loads (made on first use).
  Scene& KeptScene();
  /// Moves a root object (or the root of the given object) into the kept scene.
  void DontDestroyOnLoad(GameObject& object);
  /// The loaded scenes in load order, without the kept scene.
  std::vector<Scene*> LoadedScenes() const;
  /// The loaded scene of the handle, or null.
  Scene* FindScene(SceneHandle handle) const;
  /// The first loaded scene of the name, or null.
  Scene* FindScene(std::string_view name) const;

  /// Moves a root object and its tree into another loaded scene, as its last root.
  void MoveToScene(GameObject& root, Scene& scene);

  /// Installs the content layer's loader, which serves `LoadSceneAsync` and
  /// `Instantiate`; null uninstalls it. The loader must outlive its installation.
  void SetLoader(ISceneLoader* loader) { _loader = loader; }
  ISceneLoader* Loader() const { return _loader; }
  /// Called on every object made from content (scene loads, prefab instances,
  /// copies), parent first, after the whole tree is built and before any of it is
  /// enabled. The dependency container plugs in here.
  void SetInjector(std::function<void(GameObject&)> injector) { _injector = std::move(injector); }
  /// Runs the injector over a tree, parent first (nothing without an injector).
  void Inject(GameObject& root);
  /// Moves a root (usually a tree built in the template store) under `parent`, or
  /// as the last root of `scene` (the active scene when null), keeping its local
  /// pose; activation follows the new place.
  void Place(GameObject& root, Transform* parent, Scene* scene);

  /// Loads the scene file of a catalogue key over frames through the installed
  /// loader: the file is read at the next early update (progress 0.5), the objects
  /// are built, injected and enabled at the one after (progress 1). Single mode
  /// makes the new scene active, then unloads every loaded scene but the kept one.
  /// A failure (unknown key, bad content, no loader installed) completes the
  /// operation as failed with the message, which is logged; nothing of the new
  /// scene is kept and no scene is unloaded.
  Operation<SceneHandle> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Single);
  /// Unloads a loaded scene: its objects are destroyed at once (freed at the end of
  /// the frame) and it leaves the scene list; the operation completes at the next
  /// early update. Unloading the active scene makes the first remaining one active
  /// (a new empty one when none remains). The kept scene cannot be unloaded.
  Operation<SceneHandle> UnloadSceneAsync(Scene& scene);

  /// Copies a live object or a prefab template with all its children and
  /// components (their serialized fields) under `parent`, or as a root of the
  /// active scene, through the installed loader. The copy keeps the local pose,
  /// the own active flags and the enabled flags; references inside the copied
  /// tree point into the copy, others stay. It is injected, then activation
  /// follows its place. Throws `std::runtime_error` when a component's type is
  /// not registered or no loader is installed.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  /// Runs `step` at every early update, from the next one, until it returns true.
  void QueueJob(std::function<bool()> step);
  /// Keeps an operation until it is done; one still running when the manager
  /// shuts down fails then, so nobody waits on it for ever.
  void Track(const AsyncOperation& operation);
  /// Where prefab templates and objects being built live: never active, never listed.
  Scene& TemplateScene() const { return *_templateScene; }

  /// The one point where list membership changes take effect; runs pending Starts.
  /// Called before every component phase; tests may call it between frames.
  void ApplyPendingChanges();
  /// Frees the objects and components destroyed since the last call, running
  /// their OnDisable and OnDestroy. Called at the end of every frame.
  void FlushDestroyed();

  /// The per-phase lists, for tests and benchmarks.
  const Detail::ComponentScheduler& Scheduler() const { return _scheduler; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  friend class Scene;

  std::vector<Scene*> ScenesInTreeOrder() const;
  void QueueDestroyed(GameObject& object);
  void QueueDestroyed(Component& component);
  void FreeObject(GameObject& object);
  void UnloadNow(Scene& scene);
  void RemoveEmptyUnloadedScenes();
  void RunJobs();
  int NextInstanceId() { return ++_lastInstanceId; }
  void MarkDirty() { _scheduler.MarkDirty(); }
  void MarkDirty(GameObject& object) { _scheduler.MarkDirty(object); }

  FrameLoop* _loop = nullptr;
  const TypeRegistry* _registry = nullptr;
  std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order
  std::unique_ptr<Scene> _keptScene;
  std::unique_ptr<Scene> _templateScene;  // prefab templates, never active
  Scene* _activeScene = nullptr;
  std::uint32_t _lastSceneId = 0;
  int _lastInstanceId = 0;
  Detail::ComponentScheduler _scheduler;
  std::vector<GameObject*> _destroyedObjects;  // freed at the end of the frame
  std::vector<Component*> _destroyedComponents;
  std::vector<PhaseHandlerId> _handlers;
  ISceneLoader* _loader = nullptr;  // installed by the content layer, not owned
  std::function<void(GameObject&)> _injector;
  std::vector<std::function<bool()>> _jobs;
  std::vector<AsyncOperation> _operations;  // started here, not yet seen done
  bool _shuttingDown = false;
};

}  // namespace Engine
