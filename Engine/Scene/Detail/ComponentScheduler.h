#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::Detail {

/// The per-phase lists of components. Membership changes (enable, disable,
/// destroy, re-parent, a new scene) only mark the lists dirty; they are rebuilt
/// at one named point, `ApplyPendingChanges`, which runs before each component
/// phase. Dispatch therefore walks lists nobody edits, in tree order: scenes in
/// order, roots in order, a parent before its children, the components of one
/// object in their order on it.
class ComponentScheduler {
 public:
  /// Notes that some list may have changed.
  void MarkDirty() { _dirty = true; }

  /// Rebuilds dirty lists, then runs Start of every enabled component that has
  /// not started, in tree order, and repeats while Starts change anything.
  void ApplyPendingChanges(const std::vector<Scene*>& scenes);

  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();

  /// Number of components on each list (for tests and benchmarks).
  std::size_t FixedUpdateCount() const { return _fixedUpdate.size(); }
  std::size_t UpdateCount() const { return _update.size(); }
  std::size_t LateUpdateCount() const { return _lateUpdate.size(); }

  /// Calls one callback of a component; an exception is logged with the
  /// object's name and the callback, and the frame goes on.
  static void Invoke(Component& component, std::string_view callback, void (Component::*method)());

 private:
  void Rebuild(const std::vector<Scene*>& scenes);
  void Collect(GameObject& object);
  void Run(const std::vector<Component*>& list, std::string_view callback, void (Component::*method)());

  bool _dirty = true;
  bool _walking = false;
  std::vector<Component*> _fixedUpdate;
  std::vector<Component*> _update;
  std::vector<Component*> _lateUpdate;
  std::vector<Component*> _pendingStarts;
};

}  // namespace Engine::Detail
