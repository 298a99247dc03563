#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Engine {

class Scene;
class SceneManager;
class Transform;
namespace Detail {
class ComponentScheduler;
struct PhaseLists;
}

/// A node of the scene tree: name, layer, own and effective active flag, a
/// transform and the components it owns. Children are owned by their parent,
/// roots by their scene. Create objects through `SceneManager::CreateObject`;
/// destroy them through `Destroy`, which invalidates their handles at once and
/// frees them at the end of the frame.
class GameObject {
 public:
  static constexpr std::string_view kTypeName = "Engine.GameObject, Engine";
  using RegisteredBases = BasesOf<GameObject>;

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name);
  /// Layer 0 to 31; physics masks use bit (1 << layer).
  int Layer() const { return _layer; }
  /// Sets the layer; a value outside 0 to 31 is a caller error.
  void SetLayer(int layer);

  /// The own active flag.
  bool ActiveSelf() const { return _activeSelf; }
  /// True when this object and every ancestor are active, in a live scene.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Sets the own flag. Activation cascades: objects that become active in the
  /// hierarchy wake and enable their components (parent first, components in
  /// order); objects that stop being active disable theirs.
  void SetActive(bool active);

  /// Unique for the run; never reused.
  int InstanceId() const { return _instanceId; }
  /// A weak handle to this object.
  ObjectHandle Handle() const { return ObjectHandle(_slot); }
  /// True from the moment Destroy is called on it or an ancestor.
  bool IsDestroyed() const { return _destroyed; }

  Transform& GetTransform() const { return *_transform; }
  /// The scene the object belongs to (that of its root).
  Scene& GetScene() const { return *_scene; }
  SceneManager& Manager() const { return *_manager; }

  /// Destroys this object: it reports destroyed and its handles (and those of its
  /// children and components) stop resolving at once; OnDisable and OnDestroy run
  /// and the memory is freed at the end of the frame. Destroying again does nothing.
  void Destroy();

  /// Creates a component of type T, attaches it and, when the object is active,
  /// calls its Awake and OnEnable at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  /// Attaches a component made elsewhere (content loading); `callbacks` says
  /// which phase callbacks its type overrides.
  Component& AddComponent(std::unique_ptr<Component> component, ComponentCallbacks callbacks);
  /// Destroys one component at the end of the frame; its handles stop resolving at
  /// once. The transform cannot be destroyed on its own.
  void DestroyComponent(Component& component);

  /// The first live component of type T on this object, or null.
  template <class T>
  T* GetComponent() const;
  /// Every live component of type T on this object, in order.
  template <class T>
  std::vector<T*> GetComponents() const;
  /// The first component of type T on this object or below it (depth first,
  /// parent before children); inactive objects count only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  /// The first component of type T on this object or its ancestors, nearest first.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  /// Every component of type T on this object and below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// Number of components, the transform included (it is the first).
  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components[index]; }

  /// The parent object, or null for a root.
  GameObject* Parent() const { return _parent; }
  std::size_t ChildCount() const { return _children.size(); }
  GameObject& Child(std::size_t index) const { return *_children[index]; }

 private:
  friend class SceneManager;
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class Detail::ComponentScheduler;
  struct ConstructKey {
    explicit ConstructKey() = default;
  };

 public:
  // Only the scene manager makes objects; the key keeps the constructor private in practice.
  GameObject(ConstructKey, SceneManager& manager, std::string name);

 private:
  Component& Attach(std::unique_ptr<Component> component, ComponentCallbacks callbacks);
  void RefreshActiveInHierarchy();
  bool ParentChainActive() const;
  void WakeAndEnable(Component& component);
  void DisableComponent(Component& component);
  void EnableComponent(Component& component);
  void MarkDestroyed();
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<GameObject> DetachFromOwner();
  template <class T, class Visit>
  bool VisitDepthFirst(bool includeInactive, Visit&& visit) const;

  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyed = false;
  int _instanceId = 0;
  Engine::Handle<GameObject> _slot;  // its entry in the object pool until destroyed
  SceneManager* _manager = nullptr;
  Scene* _scene = nullptr;
  GameObject* _parent = nullptr;
  Transform* _transform = nullptr;  // the first component
  std::vector<std::unique_ptr<Component>> _components;
  // Declared after the components so that children are freed first.
  std::vector<std::unique_ptr<GameObject>> _children;
  // While a root: the phase lists of its tree, and whether a change inside it waits to be collected.
  std::unique_ptr<Detail::PhaseLists> _phaseLists;
  bool _phaseListsStale = true;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), CallbacksOf<T>());
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components)
    if (!component->_state.destroyed)
      if (T* found = dynamic_cast<T*>(component.get())) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& component : _components)
    if (!component->_state.destroyed)
      if (T* found = dynamic_cast<T*>(component.get())) result.push_back(found);
  return result;
}

template <class T, class Visit>
bool GameObject::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
  if (_destroyed || (!includeInactive && !_activeInHierarchy)) return true;
  for (const auto& component : _components)
    if (!component->_state.destroyed)
      if (T* found = dynamic_cast<T*>(component.get()))
        if (!visit(found)) return false;
  for (const auto& child : _children)
    if (!child->template VisitDepthFirst<T>(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* result = nullptr;
  VisitDepthFirst<T>(includeInactive, [&](T* found) {
    result = found;
    return false;
  });
  return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  VisitDepthFirst<T>(includeInactive, [&](T* found) {
    result.push_back(found);
    return true;
  });
  return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* object = this; object != nullptr; object = object->_parent) {
    if (object->_destroyed || (!includeInactive && !object->_activeInHierarchy)) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace Engine
