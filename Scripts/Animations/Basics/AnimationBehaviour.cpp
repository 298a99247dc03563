#include "Animations/Basics/AnimationBehaviour.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/FrameLoop.h"

namespace Implementations::Animations {

namespace {

using Weak = std::weak_ptr<AnimationBehaviour*>;

AnimationBehaviour* Alive(const Weak& weak) {
  const auto self = weak.lock();
  return self ? *self : nullptr;
}

/// Waits for the next frame's update, then while the layer cross-fades and the
/// behaviour is still in the state `active` says; raises `finish` when it still is.
/// A later enter or exit (another moment) drops the wait.
Engine::Task<> AwaitFinish(Weak weak, int layer, unsigned moment, AnimationBehaviour::TransitionQuery inTransition,
                           AnimationBehaviour::MomentEvent AnimationBehaviour::*finish) {
  for (;;) {
    co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken::None());
    AnimationBehaviour* behaviour = Alive(weak);
    if (behaviour == nullptr || behaviour->Moment() != moment) co_return;
    if (!inTransition || !inTransition(layer)) break;
  }
  AnimationBehaviour* behaviour = Alive(weak);
  if (behaviour != nullptr && behaviour->Moment() == moment) (behaviour->*finish).Raise(behaviour->Id(), layer);
}

}  // namespace

AnimationBehaviour::~AnimationBehaviour() { *_self = nullptr; }

void AnimationBehaviour::StateEntered(int layer, TransitionQuery inTransition) {
  _isActive = true;
  const unsigned moment = ++_moment;
  OnAnimationStartEnter.Raise(_id, layer);
  AwaitFinish(_self, layer, moment, std::move(inTransition), &AnimationBehaviour::OnAnimationFinishEnter).Forget();
}

void AnimationBehaviour::StateExited(int layer, TransitionQuery inTransition) {
  _isActive = false;
  const unsigned moment = ++_moment;
  OnAnimationStartExit.Raise(_id, layer);
  AwaitFinish(_self, layer, moment, std::move(inTransition), &AnimationBehaviour::OnAnimationFinishExit).Forget();
}

void AnimationBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("_state", _state);
}

}  // namespace Implementations::Animations
