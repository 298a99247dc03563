#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

class GameObject;
class SceneManager;
class Transform;
namespace Detail {
class ComponentScheduler;
}

/// Which per-phase callbacks a component's type overrides. A component sits on a
/// phase's list only when its type overrides that callback; `AddComponent<T>` and
/// `RegisterComponent<T>` work this out at compile time.
struct ComponentCallbacks {
  bool start = false;        ///< overrides Start
  bool fixedUpdate = false;  ///< overrides FixedUpdate
  bool update = false;       ///< overrides Update
  bool lateUpdate = false;   ///< overrides LateUpdate
};

/// Behaviour attached to a scene object, which owns it.
///
/// Callbacks, all on the main thread:
/// - `Awake` once, when the object is first active in the hierarchy;
/// - `OnEnable` each time the component becomes enabled on an active object;
/// - `Start` once, before its first fixed step or update;
/// - `FixedUpdate`, `Update`, `LateUpdate` each frame while enabled;
/// - `OnDisable` when it stops being enabled, `OnDestroy` once when it is freed.
/// The callbacks are public so that the engine can tell which ones a type
/// overrides; call them only through the engine.
class Component : public Engine::Registered<Component, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Component, Engine";

  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Reads or writes the authored fields; the default has none.
  void Serialize(JsonArchive&) override {}

  /// The object that owns this component.
  GameObject& GetGameObject() const { return *_object; }
  /// The owner's transform.
  Transform& GetTransform() const;

  /// The component's own enabled flag.
  bool Enabled() const { return _state.enabled; }
  /// Sets the own enabled flag; on an active object this calls OnEnable or OnDisable at once.
  void SetEnabled(bool enabled);
  /// True between OnEnable and OnDisable: enabled on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return _state.live; }
  /// True from the moment Destroy is called on it or its object.
  bool IsDestroyed() const { return _state.destroyed; }
  /// Unique for the run; never reused.
  int InstanceId() const { return _instanceId; }

  /// A weak handle to this component.
  ComponentHandle<Component> Handle() const;
  /// Cancelled when the component is disabled; a new one comes with each enable.
  /// While disabled this returns an already cancelled token.
  CancellationToken DisableCancellationToken() const;
  /// Cancelled when the component is destroyed.
  CancellationToken DestroyCancellationToken() const { return _destroySource.Token(); }
  /// A liveness check for `Event::Subscribe`: false once this component is destroyed.
  std::function<bool()> Liveness() const;

  /// The first component of type T on the same object, or null.
  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Detail::ComponentScheduler;

  // Lifecycle flags, each set by the engine only.
  struct State {
    bool enabled = true;     ///< own flag
    bool awoken = false;     ///< Awake has run
    bool live = false;       ///< OnEnable ran and OnDisable has not since
    bool started = false;    ///< Start has run (or the type has none)
    bool destroyed = false;  ///< Destroy was called
  };

  GameObject* _object = nullptr;
  ComponentCallbacks _callbacks;
  State _state;
  Engine::Handle<Component> _slot;  // its entry in the component pool while attached and not destroyed
  int _instanceId = 0;
  CancellationSource _disableSource;
  CancellationSource _destroySource;
};

/// The callbacks that T overrides, worked out from the types of its members.
template <class T>
constexpr ComponentCallbacks CallbacksOf() {
  static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
  return ComponentCallbacks{
      .start = !std::is_same_v<decltype(&T::Start), void (Component::*)()>,
      .fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>,
      .update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
      .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>,
  };
}

template <class T>
ComponentHandle<T>::ComponentHandle(T* component) {
  if (component == nullptr) return;
  if constexpr (std::is_base_of_v<Component, T>) {
    _id = static_cast<const Component*>(component)->Handle().Id();
  } else {
    // An interface: the handle names the component that implements it, if any.
    if (const auto* implementer = dynamic_cast<const Component*>(component)) _id = implementer->Handle().Id();
  }
}

}  // namespace Engine

// Component::GetComponent needs the whole object class.
#include "Engine/Scene/GameObject.h"
