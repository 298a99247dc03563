#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays an animator controller on its object. It advances after the frame's updates
/// and the tasks resumed at update (in late update), by scaled time or, when asked, by
/// unscaled time, so what game code set this frame shows this frame. Enabling it
/// again (an object back from a pool) starts over from the controller's defaults.
///
/// Without a controller every call does nothing and getters answer zero.
class Animator : public Engine::Registered<Animator, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Animator, Engine";

  Animator() = default;

  /// Plays `controller` from its defaults; null removes it. Content names it by key:
  /// "_controller": {"$asset": key}.
  void SetController(std::shared_ptr<AnimatorController> controller);
  /// The controller it plays, or null.
  const std::shared_ptr<AnimatorController>& Controller() const { return _controller.Shared(); }
  /// The runtime, or null without a controller.
  AnimatorStateMachine* StateMachine() const { return _machine.get(); }

  /// True when it advances by unscaled time (menus shown while the game is paused).
  bool UsesUnscaledTime() const { return _useUnscaledTime; }
  /// Chooses unscaled (true) or scaled (false) time for the frame's step.
  void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

  /// Parameters by name; see `AnimatorStateMachine` for unknown names.
  void SetTrigger(std::string_view name);
  /// Clears a trigger.
  void ResetTrigger(std::string_view name);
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

  /// Number of layers; 0 without a controller.
  int LayerCount() const;
  /// The layer's name; empty when out of range.
  std::string LayerName(int layer) const;
  /// Index of the named layer, or -1.
  int LayerIndex(std::string_view name) const;
  /// Weight clamped to [0, 1]; the first layer always weighs 1.
  void SetLayerWeight(int layer, float weight);
  /// The layer's weight from 0 to 1.
  float LayerWeight(int layer) const;
  /// True while the layer cross-fades.
  bool IsInTransition(int layer) const;
  /// The state the layer plays (the source during a cross-fade).
  AnimatorStateInfo CurrentState(int layer) const;
  /// The cross-fade's target, or an empty name.
  AnimatorStateInfo NextState(int layer) const;

  /// Switches to `state` at once from `normalizedTime`; layer -1 is the first that has it.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  /// Cross-fades over `normalizedDuration` of the current state's length.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
  /// Back to the controller's defaults at once.
  void Rebind();
  /// Advances by `deltaSeconds` now, on top of the frame's own step (0 applies what was set).
  void Advance(float deltaSeconds);

  /// The controller's clips; empty without a controller.
  const std::vector<AnimationClip>& Clips() const;
  /// The named clip's bone poses at `timeSeconds`; empty (with a warning) when unknown.
  std::vector<BonePose> SampleClip(std::string_view clip, float timeSeconds) const;
  /// Sets the local pose of every object at or below this one named like a bone of the
  /// clip, as the clip has it at `timeSeconds`; returns how many bones were posed.
  int SampleClipOnHierarchy(std::string_view clip, float timeSeconds);

  /// With poses applied, after each advance the objects at or below this one named like a
  /// bone of the base layer's current clip take that clip's pose at the state's time (a
  /// looping clip wraps), so the state that plays moves the model. Then every further
  /// layer of weight above 0 whose state plays a clip with bones lays its pose over the
  /// bones it keys, `weight` of the way from what the layers below left (a hit flinch
  /// over the walk); a state without a clip leaves the model to the layers below. Off by
  /// default.
  bool AppliesPoses() const { return _applyPoses; }
  void SetApplyPoses(bool apply) { _applyPoses = apply; }

  /// Clip events of the controller's states, raised while the animator advances.
  Event<const AnimationEventInfo&> OnAnimationEvent;
  Event<const AnimatorStateChange&> OnStateEntered;
  Event<const AnimatorStateChange&> OnStateExited;

  void OnEnable() override;
  void LateUpdate() override;
  /// Reads or writes the authored fields: the controller, the time mode and "_applyPoses".
  void Serialize(JsonArchive& archive) override;

 private:
  void ApplyCurrentPose();
  /// Poses the objects named like the clip's bones (see `SampleClipOnHierarchy`), or blends
  /// them `weight` of the way there; `slot` keeps the lookup of one layer's clip. Returns how many.
  int PoseHierarchy(const AnimationClip& clip, float timeSeconds, float weight = 1.0f, std::size_t slot = 0);
  /// The objects of the hierarchy by name, walked again only when the scene's shape or a name changed.
  const std::unordered_multimap<std::string, Transform*>& BonesByName();

  AssetPtr<AnimatorController> _controller;
  // Shared so that a handler replacing the controller mid-raise cannot free the raising machine.
  std::shared_ptr<AnimatorStateMachine> _machine;
  bool _useUnscaledTime = false;
  bool _applyPoses = false;
  bool _enabledBefore = false;
  std::unordered_multimap<std::string, Transform*> _bonesByName;
  std::vector<std::pair<Transform*, std::string>> _bonesInOrder;  // what `_bonesByName` was built from
  std::uint64_t _bonesRevision = 0;  // the shape revision `_bonesInOrder` was checked at; 0: never
  std::uint64_t _bonesGathered = 0;  // counts the times `_bonesByName` was gathered anew
  // The objects the last posed clip moves, by the index of the clip's bone, in bone order.
  struct PosedBone {
    std::size_t bone = 0;
    Transform* transform = nullptr;
  };
  struct PosedClip {
    const AnimationClip* clip = nullptr;
    std::uint64_t gathered = 0;  // `_bonesGathered` when `bones` was made
    std::vector<PosedBone> bones;
  };
  std::vector<PosedClip> _posed;  // one per layer that posed a clip
};

}  // namespace Engine
