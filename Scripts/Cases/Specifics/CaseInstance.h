#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Extensions/Specifics/AnimatorEventsListener.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::Cases {

/// The 3D case model that the case screens animate (pooled). "_animator" plays it and
/// "_eventsListener" hands back its clip events: "CaseSpawned" raises `OnCaseSpawned`,
/// "CaseOpened" raises `OnCaseOpened` and despawns the case. When disabled it stops
/// listening and goes back to its pool.
class CaseInstance : public Engine::Registered<CaseInstance, Fundamentals::SceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Cases.CaseInstance, Game";

  Engine::Event<> OnCaseSpawned;
  Engine::Event<> OnCaseOpened;

  /// Activates the case's object.
  void CaseSpawn();
  /// Deactivates it (so it goes back to its pool).
  void CaseDespawn();
  /// Sets the animator's trigger "Open".
  void CaseOpen();
  /// What the clip event "CaseSpawned" does.
  void CaseSpawned() { OnCaseSpawned.Raise(); }
  /// What the clip event "CaseOpened" does: raises `OnCaseOpened`, then despawns.
  void CaseOpened();

  /// Sets the authored parts: the animator and the listener of its clip events.
  void SetParts(Engine::Animator* animator, Extensions::AnimatorEventsListener* eventsListener) {
    _animator = Engine::ComponentHandle<Engine::Animator>(animator);
    _eventsListener = Engine::ComponentHandle<Extensions::AnimatorEventsListener>(eventsListener);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void EventReceived(const std::string& parameter);

  Engine::ComponentHandle<Engine::Animator> _animator;
  Engine::ComponentHandle<Extensions::AnimatorEventsListener> _eventsListener;
  Engine::ComponentHandle<Extensions::AnimatorEventsListener> _listenedTo;
  Engine::SubscriptionToken _subscription;
};

}  // namespace Implementations::Cases
