#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Animations/Basics/AnimationBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Animations {

/// The door through which game code drives an animator: parameters, triggers and layer
/// weights by name. While enabled it relays the animator's state moments for the
/// watched states (`_behaviours`) and its clip events, without the layer.
///
/// Content: "_animator", "_behaviours" (a list of `AnimationBehaviour`: "_id", "_state").
class AnimationsController : public Engine::Registered<AnimationsController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Animations.AnimationsController, Game";
  using IdEvent = Engine::Event<const std::string&>;

  void SetAnimator(Engine::Animator* animator) { _animator = Engine::ComponentHandle<Engine::Animator>(animator); }
  Engine::Animator* GetAnimator() const { return _animator.Get(); }
  /// Adds a watched state; takes effect at the next enable.
  void AddBehaviour(std::shared_ptr<AnimationBehaviour> behaviour) { _behaviours.push_back(std::move(behaviour)); }
  const std::vector<std::shared_ptr<AnimationBehaviour>>& Behaviours() const { return _behaviours; }

  void SetTrigger(const std::string& id);
  void ResetTrigger(const std::string& id);
  void SetValue(const std::string& id, bool value);
  void SetValue(const std::string& id, int value);
  void SetValue(const std::string& id, float value);
  /// Weight 1 for the layer named `layer`, 0 for every other (all 0 when none has the name).
  void SetLayer(const std::string& layer);
  /// Back to the controller's defaults.
  void Rebind();
  /// Advances the animator by `seconds` at once.
  void UpdateAnimator(float seconds);
  /// Raises `OnAnimationEventInvoked(id)`; clip events come here.
  void InvokeEvent(const std::string& id);

  IdEvent OnAnimationStartEnter;
  IdEvent OnAnimationFinishEnter;
  IdEvent OnAnimationStartExit;
  IdEvent OnAnimationFinishExit;
  IdEvent OnAnimationEventInvoked;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Relay {
    std::shared_ptr<AnimationBehaviour> behaviour;
    Engine::SubscriptionToken startEnter{}, finishEnter{}, startExit{}, finishExit{};
  };
  void HandleStateChange(const Engine::AnimatorStateChange& change, bool entered);

  Engine::ComponentHandle<Engine::Animator> _animator;
  std::vector<std::shared_ptr<AnimationBehaviour>> _behaviours;
  std::vector<Relay> _relays;
  Engine::ComponentHandle<Engine::Animator> _subscribedTo;
  Engine::SubscriptionToken _entered, _exited, _clipEvent;
};

}  // namespace Implementations::Animations
