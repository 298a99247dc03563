#pragma once

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Services::Assets::Detail {

/// Where a request's new object goes, held across the frames of a load: the
/// container given with the request, else the contract's own, else none (a
/// root of the active scene). A container that was named but is gone by the
/// time the object is placed makes the placement fail.
class RequestedContainer {
 public:
  RequestedContainer(Engine::Transform* given, Engine::Transform* contracts, bool contractHasOne) {
    if (given != nullptr) {
      _named = true;
      _container = Engine::ComponentHandle<Engine::Transform>(given);
    } else if (contractHasOne) {
      _named = true;
      _container = Engine::ComponentHandle<Engine::Transform>(contracts);
    }
  }

  /// False when a container was named and no longer exists.
  bool IsAvailable() const { return !_named || _container.IsValid(); }
  /// The container now, or null for the scene root.
  Engine::Transform* Get() const { return _container.Get(); }

  /// Moves `root` under the container keeping its local pose, or to the root of
  /// the active scene. False, moving nothing, when the named container is gone.
  bool Place(Engine::GameObject& root) const {
    if (!IsAvailable()) return false;
    if (Engine::Transform* container = Get()) {
      root.GetTransform().SetParent(container, false);
    } else {
      root.GetTransform().SetParent(nullptr, false);
      Engine::SceneManager& scenes = root.Manager();
      scenes.MoveToScene(root, scenes.ActiveScene());
    }
    return true;
  }

 private:
  bool _named = false;
  Engine::ComponentHandle<Engine::Transform> _container;
};

}  // namespace Services::Assets::Detail
