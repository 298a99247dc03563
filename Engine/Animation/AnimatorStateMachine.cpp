/*
 * Plays an animator controller: it holds the parameter values and, for each layer, the current
 * state and the state being faded in, if there is one. Advance moves clip times and takes the
 * transitions whose conditions and exit times are met, while Play and CrossFade switch states on
 * request; both ways end in StartTransition. Events and state changes are gathered in a list
 * during this work and raised only afterwards, so handlers meet finished state. Layers step in
 * index order and share the parameters, so a trigger used up by one layer is already unset for the
 * next. The indices resolved by the controller are used without further checks.
 */
#include "Engine/Animation/AnimatorStateMachine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// A state without a clip still takes time, so exit times and fades on it work.
constexpr float kEmptyStateSeconds = 1.0f;
// Slack for sums of frame deltas that should land exactly on a fade's end.
constexpr float kFadeEndSlackSeconds = 1e-5f;

// Used in warning texts and also in their keys, so asking for one name as two different types
// warns once for each.
const char* TypeWord(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "";
}

// True when a looping source passes its exit point (exitTime, then once per later pass)
// within (from, to]; a clip that does not loop holds at its end, so it only needs to be there.
bool ExitTimeReached(float fromNormalized, float toNormalized, float exitTime, bool loop) {
  // Stays true once the point is passed, since clip time keeps growing beyond the end. A condition
  // that comes true later can therefore still take the transition.
  if (!loop) return toNormalized >= exitTime;
  float next = exitTime;
  // Finds the first exit point strictly after the start. With exitTime 0.75, a start at 1.8 gives
  // 0.75 + 1 + 1 = 2.75, and a start at exactly 0.75 gives 1.75, so a point reached by the
  // previous step does not count twice.
  if (fromNormalized >= exitTime) next = exitTime + std::floor(fromNormalized - exitTime) + 1.0f;
  return next <= toNormalized;
}

}  // namespace

// One entry of the list of things to raise. The kind tells which payload is filled: event for
// Event, change for the other two. A single list for the three kinds keeps their relative order.
struct AnimatorStateMachine::Notice {
  enum class Kind { Event, Entered, Exited } kind = Kind::Event;
  AnimationEventInfo event;
  AnimatorStateChange change;

  static Notice Change(Kind kind, int layer, const std::string& state) {
    Notice notice;
    notice.kind = kind;
    notice.change = {layer, state};
    return notice;
  }
};

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller, std::string ownerName)
    : _controller(std::move(controller)), _ownerName(std::move(ownerName)) {
  // Rebind reads the controller at once, so a null pointer cannot be put right later.
  assert(_controller && "an animator state machine needs a controller");
  Rebind();
}

// Puts parameters back to their defaults and layers into their default states, dropping fades
// under way. No entered or exited notices are raised, and warnings already given stay recorded.
void AnimatorStateMachine::Rebind() {
  const auto& definitions = _controller->Parameters();
  _parameters.assign(definitions.size(), Parameter{});
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    _parameters[i].floatValue = definitions[i].defaultFloat;
    _parameters[i].intValue = definitions[i].defaultInt;
    // Bools and triggers share this slot. A trigger starts unset even when a default of true is
    // authored for it.
    _parameters[i].boolValue = definitions[i].type == AnimatorParameterType::Bool && definitions[i].defaultBool;
  }
  const auto& layers = _controller->Layers();
  _layers.assign(layers.size(), Layer{});
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // The fresh mark lets an event at time 0 be raised by the first step.
    _layers[i].current = Playing{.state = layers[i].defaultStateIndex, .clipSeconds = 0.0f, .fresh = true};
    _layers[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
  }
}

// ---------------------------------------------------------------------------
// Warnings and lookups

void AnimatorStateMachine::WarnOnce(const std::string& key, const std::string& message) const {
  // The key, not the message, decides what counts as a repeat. This keeps a call made every frame
  // with a wrong name from flooding the log.
  if (_warned.insert(key).second) Log::Warning(message);
}

// A parameter of the right name but another type counts as missing, so SetBool on a trigger warns
// and changes nothing. The use text says what the caller does instead; it is not in the key, so a
// later getter for the same name and type stays silent.
int AnimatorStateMachine::FindParameter(std::string_view name, AnimatorParameterType type, std::string_view use) const {
  const int index = _controller->FindParameter(name);
  if (index >= 0 && _controller->Parameters()[static_cast<std::size_t>(index)].type == type) return index;
  WarnOnce(fmt::format("parameter:{}:{}", TypeWord(type), name),
           fmt::format("Animator '{}': controller '{}' has no {} parameter '{}'; {}. Add it to the controller or "
                       "correct the name.",
                       _ownerName, _controller->Name(), TypeWord(type), name, use));
  return -1;
}

bool AnimatorStateMachine::CheckLayer(int layer, std::string_view use) const {
  if (layer >= 0 && layer < LayerCount()) return true;
  WarnOnce(fmt::format("layer:{}", layer),
           fmt::format("Animator '{}': controller '{}' has no layer {} (it has {}); {}.", _ownerName,
                       _controller->Name(), layer, LayerCount(), use));
  return false;
}

// Finds the layer and state that Play and CrossFade act on. A negative layer means the first one
// that has the state: if layers 1 and 2 both have "Run", the answer is 1. Returns -1 after a
// warning when nothing fits, and stateIndex is valid only when the result is not negative.
int AnimatorStateMachine::ResolveLayer(std::string_view state, int layer, int& stateIndex, std::string_view use) const {
  stateIndex = -1;
  if (layer < 0) {
    for (int l = 0; l < LayerCount() && stateIndex < 0; ++l) {
      stateIndex = _controller->FindState(l, state);
      if (stateIndex >= 0) layer = l;
    }
  } else if (CheckLayer(layer, use)) {
    stateIndex = _controller->FindState(layer, state);
  } else {
    // CheckLayer has given its warning, so a second one about the state is avoided.
    return -1;
  }
  if (stateIndex >= 0) return layer;
  WarnOnce(
      fmt::format("state:{}:{}", layer, state),
      fmt::format("Animator '{}': controller '{}' has no state '{}'{}; {}. Add the state or correct the name.",
                  _ownerName, _controller->Name(), state, layer < 0 ? "" : fmt::format(" on layer {}", layer), use));
  return -1;
}

// Does no range check: callers must rule out a state of -1, which marks an empty Playing.
const AnimatorStateDefinition& AnimatorStateMachine::StateOf(int layer, int state) const {
  return _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

const AnimationClip* AnimatorStateMachine::ClipOf(int layer, int state) const {
  const int clip = StateOf(layer, state).clipIndex;
  return clip < 0 ? nullptr : &_controller->Clips()[static_cast<std::size_t>(clip)];
}

// Length in clip time, without the state's speed. LengthSeconds is the one that takes speed into
// account.
float AnimatorStateMachine::ClipLength(int layer, int state) const {
  const AnimationClip* clip = ClipOf(layer, state);
  return clip ? clip->LengthSeconds() : kEmptyStateSeconds;
}

AnimatorStateInfo AnimatorStateMachine::InfoOf(int layer, const Playing& playing) const {
  // Covers NextState when no fade is under way.
  if (playing.state < 0) return {};
  const AnimationClip* clip = ClipOf(layer, playing.state);
  return {.name = StateOf(layer, playing.state).name,
          .normalizedTime = NormalizedTime(layer, playing),
          .lengthSeconds = LengthSeconds(layer, playing),
          .loop = clip && clip->IsLooping()};
}

// Not wrapped for looping clips: 5 seconds into a 2-second clip gives 2.5, the middle of the third
// pass. ExitTimeReached needs the whole passes. Speed plays no part here because clipSeconds
// already includes it.
float AnimatorStateMachine::NormalizedTime(int layer, const Playing& playing) const {
  return playing.state < 0 ? 0.0f : playing.clipSeconds / ClipLength(layer, playing.state);
}

float AnimatorStateMachine::LengthSeconds(int layer, const Playing& playing) const {
  if (playing.state < 0) return 0.0f;
  const float length = ClipLength(layer, playing.state);
  const float speed = StateOf(layer, playing.state).speed;
  // A 2-second clip at speed 2 lasts 1 second. At speed 0 the plain clip length is used, which
  // avoids a division by zero and keeps relative fades finite.
  return speed > 0.0f ? length / speed : length;
}

// ---------------------------------------------------------------------------
// Parameters

void AnimatorStateMachine::SetTrigger(std::string_view name) {
  const int i = FindParameter(name, AnimatorParameterType::Trigger, "the trigger is ignored");
  // Stays set across steps until a transition that tests it is taken, or until ResetTrigger or
  // Rebind clears it.
  if (i >= 0) _parameters[static_cast<std::size_t>(i)].boolValue = true;
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
  const int i = FindParameter(name, AnimatorParameterType::Trigger, "the reset is ignored");
  if (i >= 0) _parameters[static_cast<std::size_t>(i)].boolValue = false;
}

bool AnimatorStateMachine::IsTriggerSet(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Trigger, "answering false");
  return i >= 0 && _parameters[static_cast<std::size_t>(i)].boolValue;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
  const int i = FindParameter(name, AnimatorParameterType::Bool, "the value is ignored");
  if (i >= 0) _parameters[static_cast<std::size_t>(i)].boolValue = value;
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Bool, "answering false");
  return i >= 0 && _parameters[static_cast<std::size_t>(i)].boolValue;
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
  const int i = FindParameter(name, AnimatorParameterType::Float, "the value is ignored");
  if (i >= 0) _parameters[static_cast<std::size_t>(i)].floatValue = value;
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Float, "answering 0");
  return i >= 0 ? _parameters[static_cast<std::size_t>(i)].floatValue : 0.0f;
}

void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
  const int i = FindParameter(name, AnimatorParameterType::Int, "the value is ignored");
  if (i >= 0) _parameters[static_cast<std::size_t>(i)].intValue = value;
}

int AnimatorStateMachine::GetInteger(std::string_view name) const {
  const int i = FindParameter(name, AnimatorParameterType::Int, "answering 0");
  return i >= 0 ? _parameters[static_cast<std::size_t>(i)].intValue : 0;
}

// Asks the controller directly instead of using the private FindParameter, so probing for a
// parameter does not log a warning.
bool AnimatorStateMachine::HasParameter(std::string_view name, AnimatorParameterType type) const {
  const int i = _controller->FindParameter(name);
  return i >= 0 && _controller->Parameters()[static_cast<std::size_t>(i)].type == type;
}

// ---------------------------------------------------------------------------
// Layers and states

std::string AnimatorStateMachine::LayerName(int layer) const {
  if (!CheckLayer(layer, "answering an empty name")) return {};
  return _controller->Layers()[static_cast<std::size_t>(layer)].name;
}

void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
  if (!CheckLayer(layer, "the weight is ignored")) return;
  if (layer == 0) return;  // the base layer always weighs 1
  // A weight of 0 does not stop the layer: its states still advance and switch, but AdvancePlaying
  // raises no clip events for it.
  _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float AnimatorStateMachine::LayerWeight(int layer) const {
  if (!CheckLayer(layer, "answering 0")) return 0.0f;
  return _layers[static_cast<std::size_t>(layer)].weight;
}

AnimatorStateInfo AnimatorStateMachine::CurrentState(int layer) const {
  if (!CheckLayer(layer, "answering no state")) return {};
  return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo AnimatorStateMachine::NextState(int layer) const {
  if (!CheckLayer(layer, "answering no state")) return {};
  return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
  if (!CheckLayer(layer, "answering false")) return false;
  return _layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

// Switches at once, without a fade. Naming the state that is already current restarts it at the
// given time: 0.5 on a 4-second clip starts at 2 seconds.
void AnimatorStateMachine::Play(std::string_view state, int layer, float normalizedTime) {
  int stateIndex = -1;
  assert(normalizedTime >= 0.0f && "a state plays from a normalised time of 0 or more");
  layer = ResolveLayer(state, layer, stateIndex, "the play is ignored");
  if (layer < 0) return;
  Notices notices;
  StartTransition(layer, stateIndex, 0.0f, normalizedTime, notices);
  Raise(notices);
}

void AnimatorStateMachine::CrossFade(std::string_view state, float normalizedDuration, int layer,
                                     float normalizedTimeOffset) {
  int stateIndex = -1;
  layer = ResolveLayer(state, layer, stateIndex, "the cross-fade is ignored");
  if (layer < 0) return;
  assert(normalizedDuration >= 0.0f && normalizedTimeOffset >= 0.0f && "cross-fade times are 0 or more");
  // A fade under way is cut short and its target becomes the source, so its length counts.
  const Layer& running = _layers[static_cast<std::size_t>(layer)];
  // Must be read before StartTransition, which moves the fade's target into current. A source clip
  // of 2 seconds at speed 2 lasts 1 second, so a normalised duration of 0.25 fades for 0.25
  // seconds.
  const float sourceSeconds = LengthSeconds(layer, running.next.state >= 0 ? running.next : running.current);
  Notices notices;
  StartTransition(layer, stateIndex, normalizedDuration * sourceSeconds, normalizedTimeOffset, notices);
  Raise(notices);
}

// Samples the clip directly, without touching the layers or their times.
std::vector<BonePose> AnimatorStateMachine::SampleClip(std::string_view clip, float timeSeconds) const {
  if (const AnimationClip* found = _controller->FindClip(clip)) return found->Sample(timeSeconds);
  WarnOnce(fmt::format("clip:{}", clip), fmt::format("Animator '{}': controller '{}' has no clip '{}'; no pose is "
                                                     "sampled. Add the clip or correct the name.",
                                                     _ownerName, _controller->Name(), clip));
  return {};
}

// ---------------------------------------------------------------------------
// Stepping

void AnimatorStateMachine::Advance(float deltaSeconds) {
  assert(deltaSeconds >= 0.0f && "an animator cannot step back in time");
  // One list for the whole step: handlers run after the last layer has moved, so they cannot
  // change a layer in the middle of it.
  Notices notices;
  for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, deltaSeconds, notices);
  Raise(notices);
}

void AnimatorStateMachine::AdvanceLayer(int layer, float deltaSeconds, Notices& notices) {
  Layer& running = _layers[static_cast<std::size_t>(layer)];
  // Conditions that already hold switch before the step, so the target gets the whole delta.
  if (running.next.state < 0) {
    // The window is empty, so a looping clip cannot pass an exit point here, while a clip that
    // does not loop and is already at its exit time can leave.
    const float now = NormalizedTime(layer, running.current);
    TryTransitions(layer, now, now, notices);
  }

  // Taken after the first attempt, since a transition without a fade has by then replaced the
  // current state.
  const float before = NormalizedTime(layer, running.current);
  AdvancePlaying(layer, running.current, deltaSeconds, notices);
  // Source and target both run on during a fade, so both can raise events. Transitions are not
  // tried meanwhile; only Play or CrossFade cuts a fade short.
  if (running.next.state >= 0) {
    AdvancePlaying(layer, running.next, deltaSeconds, notices);
    running.fadeElapsedSeconds += deltaSeconds;
    if (running.fadeElapsedSeconds + kFadeEndSlackSeconds >= running.fadeSeconds) {
      // The source's exit is reported at the end of the fade, while the target's entry was
      // reported at its start.
      notices.push_back(Notice::Change(Notice::Kind::Exited, layer, StateOf(layer, running.current.state).name));
      // The target keeps the clip time it gained during the fade instead of starting over.
      running.current = running.next;
      running.next = Playing{};
    }
    return;
  }
  // Exit times passed during this step.
  TryTransitions(layer, before, NormalizedTime(layer, running.current), notices);
}

// Moves one state's clip time and collects the events it passes. The time is stored before the
// early return, so silent layers and clips without events still progress.
void AnimatorStateMachine::AdvancePlaying(int layer, Playing& playing, float deltaSeconds, Notices& notices) const {
  const AnimatorStateDefinition& state = StateOf(layer, playing.state);
  const float from = playing.clipSeconds;
  const float to = from + deltaSeconds * state.speed;
  // Must be read before the mark is cleared below.
  const bool includeStart = playing.fresh;
  playing.clipSeconds = to;
  playing.fresh = false;

  const AnimationClip* clip = ClipOf(layer, playing.state);
  if (!clip || clip->Events().empty() || _layers[static_cast<std::size_t>(layer)].weight <= 0.0f) return;
  auto passes = [&](float at, float start, float end) {
    // The start is left out so that an event on the border of two steps is raised once: for an
    // event at 0.2, the step from 0.1 to 0.2 raises it and the step from 0.2 to 0.3 does not. A
    // fresh state includes its start, which no earlier step has covered.
    return (includeStart ? at >= start : at > start) && at <= end;
  };
  auto raise = [&](const AnimationEvent& event) {
    Notice notice;
    notice.event = {event.name, event.stringParameter, clip->Name(), state.name, layer};
    notices.push_back(std::move(notice));
  };
  const float length = clip->LengthSeconds();
  if (!clip->IsLooping()) {
    // The clip holds on its last frame, so every event passes once.
    const float start = std::min(from, length);
    // For a length of 2, a step from 1.9 to 2.1 ends at 2 and still catches an event there. In the
    // next step both bounds are 2 and nothing passes.
    const float end = std::min(to, length);
    for (const AnimationEvent& event : clip->Events())
      if (passes(event.timeSeconds, start, end)) raise(event);
    return;
  }
  // A long step can cover several passes. With length 2, a step from 1.5 to 4.5 visits passes 0 to
  // 2; an event at 0.5 falls at 0.5, 2.5 and 4.5, and the last two are raised.
  const auto firstPass = static_cast<long long>(std::floor(from / length));
  const auto lastPass = static_cast<long long>(std::floor(to / length));
  for (long long pass = firstPass; pass <= lastPass; ++pass) {
    const float passStart = static_cast<float>(pass) * length;
    for (const AnimationEvent& event : clip->Events())
      if (passes(passStart + event.timeSeconds, from, to)) raise(event);
  }
}

// Only tests and changes nothing; triggers are cleared by TryTransitions. An empty list holds,
// which is how a transition with just an exit time gets taken.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const Parameter& value = _parameters[static_cast<std::size_t>(condition.parameterIndex)];
    const auto type = _controller->Parameters()[static_cast<std::size_t>(condition.parameterIndex)].type;
    const float number = type == AnimatorParameterType::Int ? static_cast<float>(value.intValue) : value.floatValue;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        // Serves bools and triggers alike, as both live in boolValue.
        holds = value.boolValue;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !value.boolValue;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > condition.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < condition.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The threshold is rounded to the nearest integer first, so 2.6 tests for 3.
        holds = value.intValue == static_cast<int>(std::lround(condition.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        holds = value.intValue != static_cast<int>(std::lround(condition.threshold));
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Takes the first transition that fits and returns whether there was one. The two normalised times
// bound the stretch in which exit times count. AdvanceLayer calls it only while no fade is under
// way.
bool AnimatorStateMachine::TryTransitions(int layer, float fromNormalized, float toNormalized, Notices& notices) {
  const Layer& running = _layers[static_cast<std::size_t>(layer)];
  const AnimatorLayerDefinition& definition = _controller->Layers()[static_cast<std::size_t>(layer)];
  const int current = running.current.state;
  const AnimationClip* clip = ClipOf(layer, current);
  const bool loop = clip && clip->IsLooping();
  // Transitions from any state are tried first, then the current state's own, each in authored order.
  for (const bool fromAny : {true, false}) {
    for (const AnimatorTransition& transition : definition.transitions) {
      if (fromAny != (transition.fromState < 0)) continue;
      if (!fromAny && transition.fromState != current) continue;
      // Without this, a bool that stays true would restart the target on each step. A transition
      // that names the same state as source and target is not skipped.
      if (fromAny && transition.toState == current) continue;
      if (transition.hasExitTime && !ExitTimeReached(fromNormalized, toNormalized, transition.exitTime, loop)) continue;
      if (!ConditionsHold(transition)) continue;
      // Reached only once the transition is certain, so a trigger survives when another condition
      // fails.
      for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        if (_controller->Parameters()[index].type == AnimatorParameterType::Trigger)
          _parameters[index].boolValue = false;
      }
      // A relative duration of 0.25 on a state lasting 2 seconds fades for 0.5 seconds.
      const float fadeSeconds = transition.hasFixedDuration
                                    ? transition.duration
                                    : transition.duration * LengthSeconds(layer, running.current);
      StartTransition(layer, transition.toState, fadeSeconds, transition.offset, notices);
      // Leaving at once matters: the current state read at the top may have been replaced, so
      // further candidates would be tested against the wrong one.
      return true;
    }
  }
  return false;
}

// Common end of Play, CrossFade and TryTransitions. The layer and state must be valid indices. It
// only queues notices; the caller raises them.
void AnimatorStateMachine::StartTransition(int layer, int state, float fadeSeconds, float normalizedOffset,
                                           Notices& notices) {
  Layer& running = _layers[static_cast<std::size_t>(layer)];
  auto exited = [&](const Playing& playing) {
    notices.push_back(Notice::Change(Notice::Kind::Exited, layer, StateOf(layer, playing.state).name));
  };
  // A fade under way is cut short: its target becomes the source of the new one.
  if (running.next.state >= 0) {
    // If C interrupts a fade from A to B, A is reported as exited here. B is the new source and
    // exits when the fade to C ends, or just below if there is none.
    exited(running.current);
    running.current = running.next;
    running.next = Playing{};
  }
  // Clip time, hence ClipLength and not LengthSeconds: an offset of 0.25 on a 4-second clip starts
  // at 1 second whatever the speed. The fresh mark lets an event exactly at the offset be raised.
  const Playing target{.state = state, .clipSeconds = normalizedOffset * ClipLength(layer, state), .fresh = true};
  if (fadeSeconds <= 0.0f) {
    // Queued before the entry below, so listeners hear of the old state's exit first.
    exited(running.current);
    running.current = target;
  } else {
    // The source stays current until AdvanceLayer finds the fade complete, and its exit is queued
    // there.
    running.next = target;
    running.fadeElapsedSeconds = 0.0f;
    running.fadeSeconds = fadeSeconds;
  }
  notices.push_back(Notice::Change(Notice::Kind::Entered, layer, StateOf(layer, state).name));
}

// Raises in the order queued. The list belongs to the caller, so a handler that calls Play fills a
// list of its own, and those notices go out before the rest of this one.
void AnimatorStateMachine::Raise(const Notices& notices) {
  for (const Notice& notice : notices) {
    switch (notice.kind) {
      case Notice::Kind::Event:
        OnAnimationEvent.Raise(notice.event);
        break;
      case Notice::Kind::Entered:
        OnStateEntered.Raise(notice.change);
        break;
      case Notice::Kind::Exited:
        OnStateExited.Raise(notice.change);
        break;
    }
  }
}

}  // namespace Engine
