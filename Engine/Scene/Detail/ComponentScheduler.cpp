#include "Engine/Scene/Detail/ComponentScheduler.h"

#include <exception>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Engine::Detail {

void ComponentScheduler::Invoke(Component& component, std::string_view callback, void (Component::*method)()) {
  try {
    (component.*method)();
  } catch (const std::exception& error) {
    // A failing component must not stop the frame for every other one.
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(component));
    Log::Error("{} of {} on '{}' failed: {}", callback, type ? type->name : typeid(component).name(),
               component.GetGameObject().Name(), error.what());
  }
}

void ComponentScheduler::MarkDirty(GameObject& object) {
  GameObject* root = &object;
  while (root->_parent != nullptr) root = root->_parent;
  root->_phaseListsStale = true;
  _dirty = true;
}

void ComponentScheduler::ApplyPendingChanges(const std::vector<Scene*>& scenes) {
  // Called from inside a walk, the change waits for the next apply point.
  if (_walking) return;
  while (_dirty) {
    _dirty = false;
    Rebuild(scenes);
    if (_pendingStarts.empty()) break;
    const std::vector<Component*> starts = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (Component* component : starts) {
      // An earlier Start may have disabled or destroyed this one.
      if (!component->_state.live || component->_state.started || component->_state.destroyed) continue;
      component->_state.started = true;
      Invoke(*component, "Start", &Component::Start);
    }
    // The started components join the phase lists: only their trees are walked again. A Start
    // does not free memory, so each component still reaches its root.
    for (Component* component : starts) MarkDirty(component->GetGameObject());
  }
}

void ComponentScheduler::Rebuild(const std::vector<Scene*>& scenes) {
  _fixedUpdate.clear();
  _update.clear();
  _lateUpdate.clear();
  _pendingStarts.clear();
  const auto append = [](std::vector<Component*>& to, const std::vector<Component*>& from) {
    to.insert(to.end(), from.begin(), from.end());
  };
  for (Scene* scene : scenes)
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      GameObject& root = scene->Root(i);
      if (!root._phaseLists) root._phaseLists = std::make_unique<PhaseLists>();
      PhaseLists& lists = *root._phaseLists;
      if (root._phaseListsStale || lists.generation != _generation) {
        lists.fixedUpdate.clear();
        lists.update.clear();
        lists.lateUpdate.clear();
        lists.pendingStarts.clear();
        Collect(root, lists);
        lists.generation = _generation;
        root._phaseListsStale = false;
      }
      append(_fixedUpdate, lists.fixedUpdate);
      append(_update, lists.update);
      append(_lateUpdate, lists.lateUpdate);
      append(_pendingStarts, lists.pendingStarts);
    }
}

void ComponentScheduler::Collect(GameObject& object, PhaseLists& lists) {
  if (object._destroyed || !object._activeInHierarchy) return;
  for (const auto& owned : object._components) {
    Component* component = owned.get();
    if (!component->_state.live || component->_state.destroyed) continue;
    if (!component->_state.started) {
      lists.pendingStarts.push_back(component);
      continue;
    }
    if (component->_callbacks.fixedUpdate) lists.fixedUpdate.push_back(component);
    if (component->_callbacks.update) lists.update.push_back(component);
    if (component->_callbacks.lateUpdate) lists.lateUpdate.push_back(component);
  }
  for (const auto& child : object._children) Collect(*child, lists);
}

void ComponentScheduler::Run(const std::vector<Component*>& list, std::string_view callback,
                             void (Component::*method)()) {
  // Nothing edits the list during the walk: changes wait for the next apply point.
  // A component disabled or destroyed earlier in the walk is skipped; its memory
  // lives until the end of the frame.
  _walking = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{_walking};
  for (Component* component : list)
    if (component->_state.live && !component->_state.destroyed) Invoke(*component, callback, method);
}

void ComponentScheduler::RunFixedUpdate() { Run(_fixedUpdate, "FixedUpdate", &Component::FixedUpdate); }
void ComponentScheduler::RunUpdate() { Run(_update, "Update", &Component::Update); }
void ComponentScheduler::RunLateUpdate() { Run(_lateUpdate, "LateUpdate", &Component::LateUpdate); }

}  // namespace Engine::Detail
