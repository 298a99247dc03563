#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// A named moment of a clip, raised through the animator's event callback.
struct AnimationEvent {
  float timeSeconds = 0.0f;     ///< from the start of the clip, within [0, length]
  std::string name;             ///< what listeners dispatch on
  std::string stringParameter;  ///< free text handed to the listener

  void Serialize(JsonArchive& archive);
};

/// One key of a bone's local pose.
struct BoneKey {
  float timeSeconds = 0.0f;
  glm::vec3 position{0.0f};                    ///< metres, relative to the parent bone
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< authored as Euler degrees
  glm::vec3 scale{1.0f};

  void Serialize(JsonArchive& archive);
};

/// The keys of one bone, named like the bone's scene object, in time order.
struct BoneCurve {
  std::string bone;
  std::vector<BoneKey> keys;

  void Serialize(JsonArchive& archive);
};

/// A bone's local pose at one moment of a clip.
struct BonePose {
  std::string bone;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

/// An animation clip as content: a length, a loop flag, events at times and
/// bone-local keys that can be sampled (a ragdoll reads its stand-up pose this way).
class AnimationClip : public Engine::Registered<AnimationClip, ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Engine.AnimationClip, Engine";

  const std::string& Name() const { return _name; }
  /// Seconds of one pass through the clip; above 0.
  float LengthSeconds() const { return _lengthSeconds; }
  bool IsLooping() const { return _loop; }
  /// The clip's events, in time order.
  const std::vector<AnimationEvent>& Events() const { return _events; }
  const std::vector<BoneCurve>& Bones() const { return _bones; }

  /// The pose of every bone at `timeSeconds`: looping clips wrap the time, others clamp it
  /// to [0, length]. Positions and scales are interpolated linearly, rotations spherically.
  std::vector<BonePose> Sample(float timeSeconds) const;
  /// The pose of `Bones()[index]` at `timeSeconds`, timed as `Sample`, with `bone` left empty (nothing is
  /// allocated). `index` must be below `Bones().size()`.
  BonePose SampleBone(std::size_t index, float timeSeconds) const;

  /// Reads or writes the clip. A read checks the length, event times and key order and
  /// throws `JsonError` naming the member at fault.
  void Serialize(JsonArchive& archive) override;

 private:
  /// `timeSeconds` wrapped (looping) or clamped into the clip.
  float ClipTime(float timeSeconds) const;

  std::string _name;
  float _lengthSeconds = 1.0f;
  bool _loop = false;
  std::vector<AnimationEvent> _events;
  std::vector<BoneCurve> _bones;
};

}  // namespace Engine
