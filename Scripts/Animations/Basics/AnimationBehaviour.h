#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Animations {

/// Watches one animator state (`_state`, by name) and reports its four moments under
/// its id: start-enter when the state is entered, finish-enter once the transition into
/// it is over, start-exit when it is left, finish-exit once the transition out is over.
/// A finish moment waits at least until the next frame's update and is dropped when the
/// state was left (or entered again) meanwhile.
///
/// Content: "_id", "_state" (the state's name in the controller; empty means the id).
class AnimationBehaviour : public Engine::Registered<AnimationBehaviour, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Animations.AnimationBehaviour, Game";
  using MomentEvent = Engine::Event<const std::string&, int>;
  /// Answers whether the animator cross-fades on a layer.
  using TransitionQuery = std::function<bool(int layer)>;

  AnimationBehaviour() = default;
  AnimationBehaviour(std::string id, std::string state) : _id(std::move(id)), _state(std::move(state)) {}
  ~AnimationBehaviour() override;

  const std::string& Id() const { return _id; }
  /// The state it watches: `_state`, or the id when that is empty.
  const std::string& State() const { return _state.empty() ? _id : _state; }
  bool IsActive() const { return _isActive; }
  /// Counts the enters and exits; a finish moment belongs to the one it follows.
  unsigned Moment() const { return _moment; }

  /// The animator entered the state on `layer`.
  void StateEntered(int layer, TransitionQuery inTransition);
  /// The animator left the state on `layer`.
  void StateExited(int layer, TransitionQuery inTransition);

  MomentEvent OnAnimationStartEnter;
  MomentEvent OnAnimationFinishEnter;
  MomentEvent OnAnimationStartExit;
  MomentEvent OnAnimationFinishExit;

  /// Reads or writes "_id" and "_state".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _id;
  std::string _state;
  bool _isActive = false;
  unsigned _moment = 0;
  std::shared_ptr<AnimationBehaviour*> _self = std::make_shared<AnimationBehaviour*>(this);  // cleared when destroyed
};

}  // namespace Implementations::Animations
