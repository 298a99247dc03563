#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Extensions {

/// Forwards the animation-clip events of the animator on the same object that name
/// `ReceiveEvent` (the event name "ReceiveEvent"), whatever their parameter. It listens
/// while enabled.
class AnimatorEventsListener : public Engine::Registered<AnimatorEventsListener, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Extensions.AnimatorEventsListener, Game";

  /// The event name that clips use to reach this component.
  static constexpr const char* kEventName = "ReceiveEvent";

  /// Raised with the whole event.
  Engine::Event<const Engine::AnimationEventInfo&> OnEvent;
  /// Raised after `OnEvent` with the event's string parameter (empty when it has none).
  Engine::Event<const std::string&> OnEventReceived;

  /// Raises `OnEvent`, then `OnEventReceived`.
  void ReceiveEvent(const Engine::AnimationEventInfo& animEvent);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ComponentHandle<Engine::Animator> _animator;  // the animator listened to while enabled
  Engine::SubscriptionToken _subscription;
};

}  // namespace Implementations::Extensions
