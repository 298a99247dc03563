#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"

namespace Engine {

/// The kinds of animator parameter; authored by name ("Float", "Int", "Bool", "Trigger").
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// How a condition tests its parameter; authored by name.
enum class AnimatorConditionMode {
  If,        ///< bool true or trigger set
  IfNot,     ///< bool false
  Greater,   ///< float or int above the threshold
  Less,      ///< float or int below the threshold
  Equals,    ///< int equal to the threshold
  NotEqual,  ///< int other than the threshold
};

/// A named parameter and its value after a rebind.
struct AnimatorParameterDefinition {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  void Serialize(JsonArchive& archive);
};

/// One test of a transition.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  int parameterIndex = -1;  ///< resolved when the controller is read

  void Serialize(JsonArchive& archive);
};

/// A move from one state (or from any state) to another, taken when every condition holds.
struct AnimatorTransition {
  std::string from;  ///< empty: from any state other than the target
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;       ///< also wait until the source reaches `exitTime`
  float exitTime = 1.0f;          ///< normalised time of the source state
  float duration = 0.0f;          ///< cross-fade length: seconds, or a fraction of the source state's length
  bool hasFixedDuration = false;  ///< true: `duration` is in seconds
  float offset = 0.0f;            ///< normalised time the target starts from
  int fromState = -1;             ///< resolved when the controller is read; -1 is any state
  int toState = -1;               ///< resolved when the controller is read

  void Serialize(JsonArchive& archive);
};

/// A state of a layer: the clip it plays and how fast.
struct AnimatorStateDefinition {
  std::string name;
  std::string clip;    ///< a clip of the controller; empty plays nothing for one second
  float speed = 1.0f;  ///< multiplier of the clip's rate, 0 or more
  int clipIndex = -1;  ///< resolved when the controller is read

  void Serialize(JsonArchive& archive);
};

/// A layer: its own state machine with a weight.
struct AnimatorLayerDefinition {
  std::string name;
  float defaultWeight = 1.0f;  ///< the first layer always weighs 1
  std::string defaultState;    ///< empty: the first state
  std::vector<AnimatorStateDefinition> states;
  std::vector<AnimatorTransition> transitions;
  int defaultStateIndex = 0;  ///< resolved when the controller is read

  void Serialize(JsonArchive& archive);
};

/// An animator controller as content: parameters, layers of states with
/// transitions, and the clips the states play. Reading one checks every name it
/// refers to, so the runtime can rely on the resolved indices.
class AnimatorController : public Engine::Registered<AnimatorController, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.AnimatorController, Engine";

  const std::string& Name() const { return _name; }
  const std::vector<AnimatorParameterDefinition>& Parameters() const { return _parameters; }
  const std::vector<AnimatorLayerDefinition>& Layers() const { return _layers; }
  const std::vector<AnimationClip>& Clips() const { return _clips; }

  /// Index of the named parameter, or -1.
  int FindParameter(std::string_view name) const;
  /// Index of the named layer, or -1.
  int FindLayer(std::string_view name) const;
  /// Index of the named state in a layer, or -1 (also for a layer out of range).
  int FindState(int layer, std::string_view name) const;
  /// The named clip, or null.
  const AnimationClip* FindClip(std::string_view name) const;

  /// Reads or writes the controller. A read resolves and checks every reference and
  /// throws `JsonError` naming the member at fault.
  void Serialize(JsonArchive& archive) override;

 private:
  void Resolve(const JsonArchive& archive);

  std::string _name;
  std::vector<AnimatorParameterDefinition> _parameters;
  std::vector<AnimatorLayerDefinition> _layers;
  std::vector<AnimationClip> _clips;
};

}  // namespace Engine
