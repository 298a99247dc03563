/*
 * Keeps an object's components and children in step as it is renamed, activated, re-parented or
 * destroyed. The own flag, the parent's state and destruction fold into one effective flag, and a
 * change of it wakes, enables or disables components, parent before children. State flags are
 * written before a callback runs, because callbacks may re-enter these methods. Destroying only
 * marks and queues; the manager's flush runs the last callbacks and frees the memory.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Detail/ComponentScheduler.h"
#include "Engine/Scene/Detail/SceneSlots.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/SceneRevision.h"

namespace Engine {

GameObject::GameObject(ConstructKey, SceneManager& manager, std::string name)
    : _name(std::move(name)), _instanceId(manager.NextInstanceId()), _manager(&manager) {
  _slot = Detail::ObjectSlots().Create(this);
  auto transform = std::make_unique<Transform>();
  _transform = transform.get();
  // The object is still inactive here, so the transform is attached without being woken; that
  // waits for the refresh at the end of `CreateObject`.
  Attach(std::move(transform), CallbacksOf<Transform>());
}

GameObject::~GameObject() {
  // Children go first (member order), then the components; each frees its own slot.
  Detail::ObjectSlots().Destroy(_slot);
}

void GameObject::SetName(std::string name) {
  // Names are part of the tree's shape for what finds objects by name.
  SceneRevision::Bump();
  SceneRevision::BumpShape();
  _name = std::move(name);
}

void GameObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0 to 31");
  // With assertions compiled out, a layer of 40 is stored as 31 and -1 as 0.
  _layer = std::clamp(layer, 0, 31);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  SceneRevision::Bump();
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

// Looking one level up is enough, since the parent's flag already covers its own ancestors. That
// holds because a refresh goes from the top down. A root needs a scene that does not hold
// templates.
bool GameObject::ParentChainActive() const {
  if (_parent != nullptr) return _parent->_activeInHierarchy;
  return _scene != nullptr && !_scene->_holdsTemplates;
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = !_destroyed && _activeSelf && ParentChainActive();
  if (now == _activeInHierarchy) return;
  // Set before any callback, so a nested `SetActive` compares against the new value. Under an
  // inactive parent, setting the own flag leaves `now` false and the method has already returned.
  _activeInHierarchy = now;
  _manager->MarkDirty(*this);
  // Callbacks may add or destroy components and children: walk snapshots and
  // stop as soon as a callback has flipped this object back.
  std::vector<Component*> components;
  components.reserve(_components.size());
  for (const auto& component : _components) components.push_back(component.get());
  for (Component* component : components) {
    if (_activeInHierarchy != now) break;
    if (component->_state.destroyed) continue;
    if (now)
      WakeAndEnable(*component);
    else if (component->_state.live)
      DisableComponent(*component);
  }
  if (_activeInHierarchy != now) return;
  std::vector<GameObject*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  // A callback may have moved a child elsewhere, where its new parent decides its state.
  for (GameObject* child : children)
    if (child->_parent == this) child->RefreshActiveInHierarchy();
}

// Awake runs once, even for a component that is not enabled. The flag is set before the call so
// that re-entry cannot run it again, and the conditions are read afresh afterwards because Awake
// may deactivate the object, or disable or destroy the component.
void GameObject::WakeAndEnable(Component& component) {
  if (!component._state.awoken) {
    component._state.awoken = true;
    Detail::ComponentScheduler::Invoke(component, "Awake", &Component::Awake);
  }
  if (_activeInHierarchy && component._state.enabled && !component._state.live && !component._state.destroyed)
    EnableComponent(component);
}

void GameObject::EnableComponent(Component& component) {
  component._state.live = true;
  // The previous source was cancelled when the component was attached or last disabled, so each
  // enable starts with a fresh one.
  component._disableSource = CancellationSource();
  _manager->MarkDirty(*this);
  Detail::ComponentScheduler::Invoke(component, "OnEnable", &Component::OnEnable);
}

void GameObject::DisableComponent(Component& component) {
  component._state.live = false;
  _manager->MarkDirty(*this);
  // Cancel after the callback so that OnDisable still sees its tasks' state; a copy
  // shares the flag, so this is the source of the enable that ends here.
  CancellationSource source = component._disableSource;
  Detail::ComponentScheduler::Invoke(component, "OnDisable", &Component::OnDisable);
  source.Cancel();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, ComponentCallbacks callbacks) {
  return Attach(std::move(component), callbacks);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentCallbacks callbacks) {
  SceneRevision::Bump();
  assert(component && component->_object == nullptr && "a component belongs to one object");
  Component& added = *component;
  added._object = this;
  added._callbacks = callbacks;
  added._instanceId = _manager->NextInstanceId();
  added._slot = Detail::ComponentSlots().Create(&added);
  added._disableSource.Cancel();  // not enabled yet
  // A type without a Start callback counts as started from the beginning.
  if (!callbacks.start) added._state.started = true;
  _components.push_back(std::move(component));
  if (_destroyed) {
    // Added to an object that is going away: it goes with it.
    added._state.destroyed = true;
    Detail::ComponentSlots().Destroy(added._slot);
    return added;
  }
  if (_activeInHierarchy) WakeAndEnable(added);
  return added;
}

void GameObject::DestroyComponent(Component& component) {
  SceneRevision::Bump();
  assert(component._object == this);
  // `GetTransform` dereferences its pointer unchecked, so the transform must last as long as the
  // object.
  if (&component == _transform) {
    Log::Error("Cannot destroy the transform of '{}': destroy the object instead", _name);
    return;
  }
  // Queuing a component twice would make the flush read it after it was freed.
  if (component._state.destroyed) return;
  _manager->QueueDestroyed(component);
}

void GameObject::Destroy() {
  if (_destroyed) return;
  SceneRevision::Bump();
  _manager->QueueDestroyed(*this);
}

// Marks the subtree and frees its slots without running callbacks or releasing memory. Children
// already marked are skipped, as their own subtrees were handled then.
void GameObject::MarkDestroyed() {
  _destroyed = true;
  Detail::ObjectSlots().Destroy(_slot);
  for (const auto& component : _components) {
    component->_state.destroyed = true;
    Detail::ComponentSlots().Destroy(component->_slot);
  }
  for (const auto& child : _children)
    if (!child->_destroyed) child->MarkDestroyed();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (const auto& child : _children) child->SetSceneRecursive(scene);
}

// Hands ownership to the caller: dropping the result frees the object and all below it. `_scene`
// keeps its old value, so callers that move the object must follow with `SetSceneRecursive`.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
  assert(found != siblings.end());
  std::unique_ptr<GameObject> self = std::move(*found);
  siblings.erase(found);
  SceneRevision::BumpShape();
  _parent = nullptr;
  // Every re-parenting passes here: world poses below this object may change.
  GetTransform().MarkChanged();
  return self;
}

}  // namespace Engine
