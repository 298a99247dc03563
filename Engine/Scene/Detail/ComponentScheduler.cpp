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
    // The started components join the phase lists.
    _dirty = true;
  }
}

void ComponentScheduler::Rebuild(const std::vector<Scene*>& scenes) {
  _fixedUpdate.clear();
  _update.clear();
  _lateUpdate.clear();
  _pendingStarts.clear();
  for (Scene* scene : scenes)
    for (std::size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->Root(i));
}

void ComponentScheduler::Collect(GameObject& object) {
  if (object._destroyed || !object._activeInHierarchy) return;
  for (const auto& owned : object._components) {
    Component* component = owned.get();
    if (!component->_state.live || component->_state.destroyed) continue;
    if (!component->_state.started) {
      _pendingStarts.push_back(component);
      continue;
    }
    if (component->_callbacks.fixedUpdate) _fixedUpdate.push_back(component);
    if (component->_callbacks.update) _update.push_back(component);
    if (component->_callbacks.lateUpdate) _lateUpdate.push_back(component);
  }
  for (const auto& child : object._children) Collect(*child);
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
