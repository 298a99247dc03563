#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::Detail {

/// The phase lists of one root object's tree, kept on the root between rebuilds.
struct PhaseLists {
  std::vector<Component*> fixedUpdate;
  std::vector<Component*> update;
  std::vector<Component*> lateUpdate;
  std::vector<Component*> pendingStarts;
  std::uint64_t generation = 0;  // the scheduler's generation when collected
};

/// The per-phase lists of components. Membership changes (enable, disable,
/// destroy, re-parent, a new scene) only mark the lists dirty; they are rebuilt
/// at one named point, `ApplyPendingChanges`, which runs before each component
/// phase. Dispatch therefore walks lists nobody edits, in tree order: scenes in
/// order, roots in order, a parent before its children, the components of one
/// object in their order on it.
///
/// Each root keeps the lists of its own tree; a change inside a tree marks only
/// that root stale, and a rebuild walks the stale trees alone and joins the
/// roots' lists in order. A horde of a few hundred enemies is not walked again
/// each time a projectile is made.
class ComponentScheduler {
 public:
  /// Notes that any list may have changed: every tree is walked again.
  void MarkDirty() {
    _dirty = true;
    ++_generation;
  }
  /// Notes that the tree holding `object` changed.
  void MarkDirty(GameObject& object);
  /// Notes that scenes or roots came or went while no remaining tree changed.
  void MarkReordered() { _dirty = true; }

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
  static void Collect(GameObject& object, PhaseLists& lists);
  void Run(const std::vector<Component*>& list, std::string_view callback, void (Component::*method)());

  bool _dirty = true;
  std::uint64_t _generation = 1;  // bumped when every tree must be walked again
  bool _walking = false;
  std::vector<Component*> _fixedUpdate;
  std::vector<Component*> _update;
  std::vector<Component*> _lateUpdate;
  std::vector<Component*> _pendingStarts;
};

}  // namespace Engine::Detail
