#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Event.h"

namespace Engine {

/// What a layer plays, as game code reads it.
struct AnimatorStateInfo {
  std::string name;             ///< empty when there is none (no transition under way)
  float normalizedTime = 0.0f;  ///< 1 per pass through the clip; keeps growing while a looping clip repeats
  float lengthSeconds = 0.0f;   ///< one pass at the state's speed
  bool loop = false;
};

/// A clip event as the animator raises it.
struct AnimationEventInfo {
  std::string name;
  std::string stringParameter;
  std::string clip;
  std::string state;
  int layer = 0;
};

/// A state entered or left on a layer.
struct AnimatorStateChange {
  int layer = 0;
  std::string state;
};

/// The running side of an animator controller: parameter values, what every layer
/// plays, transitions and cross-fades, and the events of the clips it plays. It moves
/// only when `Advance` is called. Events collected during a call are raised after it
/// has updated every layer, so handlers may call anything on the machine except
/// destroy it (the `Animator` component keeps it alive while it raises).
///
/// Unknown parameters, states and layers are recoverable: the first use of each
/// logs a warning naming the owner and the key, then the call does nothing (a
/// getter answers the type's zero).
class AnimatorStateMachine {
 public:
  /// Runs the controller from its defaults; `ownerName` names the machine in warnings.
  AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller, std::string ownerName);

  /// The controller it runs.
  const AnimatorController& Controller() const { return *_controller; }
  /// The controller it runs, shared.
  const std::shared_ptr<const AnimatorController>& SharedController() const { return _controller; }

  /// Sets a trigger; it stays set until a transition uses it or `ResetTrigger`.
  void SetTrigger(std::string_view name);
  /// Clears a trigger.
  void ResetTrigger(std::string_view name);
  /// True while a trigger is set.
  bool IsTriggerSet(std::string_view name) const;
  /// Sets a bool parameter.
  void SetBool(std::string_view name, bool value);
  /// A bool parameter; false when unknown.
  bool GetBool(std::string_view name) const;
  /// Sets a float parameter.
  void SetFloat(std::string_view name, float value);
  /// A float parameter; 0 when unknown.
  float GetFloat(std::string_view name) const;
  /// Sets an int parameter.
  void SetInteger(std::string_view name, int value);
  /// An int parameter; 0 when unknown.
  int GetInteger(std::string_view name) const;
  /// True when the controller has a parameter of that name and type; never warns.
  bool HasParameter(std::string_view name, AnimatorParameterType type) const;

  /// Number of layers.
  int LayerCount() const { return static_cast<int>(_layers.size()); }
  /// The layer's name; empty (with a warning) for an index out of range.
  std::string LayerName(int layer) const;
  /// Index of the named layer, or -1; never warns, so it can be used to probe.
  int LayerIndex(std::string_view name) const { return _controller->FindLayer(name); }
  /// Sets a layer's weight, clamped to [0, 1]. The first layer always weighs 1.
  void SetLayerWeight(int layer, float weight);
  /// The layer's weight; only layers above 0 raise clip events.
  float LayerWeight(int layer) const;

  /// The state a layer plays (the source while a transition is under way).
  AnimatorStateInfo CurrentState(int layer) const;
  /// The target of the layer's transition, or an empty name when there is none.
  AnimatorStateInfo NextState(int layer) const;
  /// True while the layer cross-fades.
  bool IsInTransition(int layer) const;

  /// Switches to `state` at once, starting at `normalizedTime`. Layer -1 means the
  /// first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  /// Cross-fades to `state` over `normalizedDuration` of the current state's length;
  /// the target starts at `normalizedTimeOffset`. Layer -1 as for `Play`.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);

  /// Moves every layer on by `deltaSeconds` (0 or more): takes transitions whose
  /// conditions hold, advances states and cross-fades, then raises what happened.
  void Advance(float deltaSeconds);
  /// Returns to the controller's defaults: parameters, weights and default states at
  /// time 0. Raises nothing.
  void Rebind();

  /// The controller's clips.
  const std::vector<AnimationClip>& Clips() const { return _controller->Clips(); }
  /// The bone poses of the named clip at `timeSeconds`; empty (with a warning) for an unknown clip.
  std::vector<BonePose> SampleClip(std::string_view clip, float timeSeconds) const;

  /// Raised for every clip event a playing state passes, in time order.
  Event<const AnimationEventInfo&> OnAnimationEvent;
  /// Raised when a layer starts playing a state (at the start of a cross-fade into it).
  Event<const AnimatorStateChange&> OnStateEntered;
  /// Raised when a layer stops playing a state (at the end of a cross-fade out of it).
  Event<const AnimatorStateChange&> OnStateExited;

 private:
  struct Playing {
    int state = -1;            // index in the layer, -1 for none
    float clipSeconds = 0.0f;  // time along the clip, unwrapped
    bool fresh = false;        // the next advance also raises events at its very start
  };
  struct Layer {
    Playing current;
    Playing next;  // the cross-fade target, state -1 when there is none
    float fadeElapsedSeconds = 0.0f;
    float fadeSeconds = 0.0f;
    float weight = 1.0f;
  };
  struct Parameter {
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // also a trigger's state
  };
  struct Notice;
  using Notices = std::vector<Notice>;

  int FindParameter(std::string_view name, AnimatorParameterType type, std::string_view use) const;
  int ResolveLayer(std::string_view state, int layer, int& stateIndex, std::string_view use) const;
  bool CheckLayer(int layer, std::string_view use) const;
  void WarnOnce(const std::string& key, const std::string& message) const;

  const AnimatorStateDefinition& StateOf(int layer, int state) const;
  const AnimationClip* ClipOf(int layer, int state) const;
  float ClipLength(int layer, int state) const;
  AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
  // The parts of `InfoOf` that the step needs, without copying the state's name.
  float NormalizedTime(int layer, const Playing& playing) const;
  float LengthSeconds(int layer, const Playing& playing) const;

  void AdvanceLayer(int layer, float deltaSeconds, Notices& notices);
  bool TryTransitions(int layer, float fromNormalized, float toNormalized, Notices& notices);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void StartTransition(int layer, int state, float fadeSeconds, float normalizedOffset, Notices& notices);
  void AdvancePlaying(int layer, Playing& playing, float deltaSeconds, Notices& notices) const;
  void Raise(const Notices& notices);

  std::shared_ptr<const AnimatorController> _controller;
  std::string _ownerName;
  std::vector<Parameter> _parameters;
  std::vector<Layer> _layers;
  mutable std::set<std::string> _warned;  // keys already warned about, one warning each
};

}  // namespace Engine
