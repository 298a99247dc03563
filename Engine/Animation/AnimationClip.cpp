/*
 * Samples bone poses from keyed clips, and reads, checks and writes those clips. Sampling first
 * maps the requested time into the clip with ClipTime, then SampleCurve finds the two keys around
 * it and interpolates. Reading checks from the inside out: each curve checks the order of its own
 * keys, then the clip compares events and last keys with its length. The sampling code relies on
 * those checks, chiefly on a length above 0 and on ascending key times.
 */
#include "Engine/Animation/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {
namespace {

std::string Seconds(float value) { return fmt::format("{}", value); }

// The curve's pose at `time` (already wrapped or clamped); named after its bone when `named`.
BonePose SampleCurve(const BoneCurve& curve, float time, bool named = true) {
  BonePose pose;
  if (named) pose.bone = curve.bone;
  const std::vector<BoneKey>& keys = curve.keys;
  // A curve without keys yields the default pose: no offset, no rotation and a scale of 1.
  if (keys.empty()) return pose;
  // The first key later than `time`; the pose lies between it and the one before.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const BoneKey& key) { return t < key.timeSeconds; });
  // Before the first key the first pose holds, and from the last key on the last one does. A curve
  // with a single key always ends here, and beyond this block `after - 1` is a valid key.
  if (after == keys.begin() || after == keys.end()) {
    const BoneKey& only = after == keys.begin() ? keys.front() : keys.back();
    pose.position = only.position;
    pose.rotation = only.rotation;
    pose.scale = only.scale;
    return pose;
  }
  const BoneKey& a = *(after - 1);
  const BoneKey& b = *after;
  const float span = b.timeSeconds - a.timeSeconds;
  // With keys at 1 s and 3 s, a time of 1.5 s gives t = 0.25. Where two keys share a time, the
  // search passes both, so the pose jumps to the later one at that moment.
  const float t = span > 0.0f ? (time - a.timeSeconds) / span : 1.0f;
  pose.position = glm::mix(a.position, b.position, t);
  pose.rotation = glm::slerp(a.rotation, b.rotation, t);
  pose.scale = glm::mix(a.scale, b.scale, t);
  return pose;
}

}  // namespace

void AnimationEvent::Serialize(JsonArchive& archive) {
  archive.Field("_timeSeconds", timeSeconds);
  archive.Field("_name", name);
  archive.Field("_stringParameter", stringParameter);
  if (archive.IsReading() && name.empty()) FailAtMember(archive, "_name", "expected the event's name");
}

void BoneKey::Serialize(JsonArchive& archive) {
  archive.Field("_timeSeconds", timeSeconds);
  archive.Field("_position", position);
  archive.Field("_rotation", rotation);
  archive.Field("_scale", scale);
}

void BoneCurve::Serialize(JsonArchive& archive) {
  archive.Field("_bone", bone);
  archive.Field("_keys", keys);
  if (!archive.IsReading()) return;
  if (bone.empty()) FailAtMember(archive, "_bone", "expected the bone's name");
  if (keys.empty()) FailAtMember(archive, "_keys", "expected at least one key");
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const float t = keys[k].timeSeconds;
    // The negated comparison also rejects NaN, which would pass a plain `t < 0`. Equal
    // neighbouring times are accepted, which allows a pose to jump.
    if (!(t >= 0.0f) || (k > 0 && t < keys[k - 1].timeSeconds))
      FailAt(archive, JsonPlace::Current(archive).Element("_keys", k).path + "._timeSeconds",
             "expected key times of 0 s or more in ascending order, found " + Seconds(t));
  }
}

float AnimationClip::ClipTime(float timeSeconds) const {
  if (!_loop) return std::clamp(timeSeconds, 0.0f, _lengthSeconds);
  // fmod keeps the sign of the time: in a 2 s clip, 5 s becomes 1 s, while -0.5 s stays negative
  // and is moved to 1.5 s below. Exactly 2 s wraps to 0, the start.
  const float time = std::fmod(timeSeconds, _lengthSeconds);
  return time < 0.0f ? time + _lengthSeconds : time;
}

BonePose AnimationClip::SampleBone(std::size_t index, float timeSeconds) const {
  assert(index < _bones.size() && "the clip has no bone of that index");
  return SampleCurve(_bones[index], ClipTime(timeSeconds), false);
}

std::vector<BonePose> AnimationClip::Sample(float timeSeconds) const {
  // The time is mapped once and shared, so all bones are sampled at the same moment.
  const float time = ClipTime(timeSeconds);
  std::vector<BonePose> poses;
  poses.reserve(_bones.size());
  for (const BoneCurve& curve : _bones) poses.push_back(SampleCurve(curve, time));
  return poses;
}

void AnimationClip::Serialize(JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_lengthSeconds", _lengthSeconds);
  archive.Field("_loop", _loop);
  archive.Field("_events", _events);
  archive.Field("_bones", _bones);
  if (!archive.IsReading()) return;

  if (_name.empty()) FailAtMember(archive, "_name", "expected the clip's name");
  if (!(_lengthSeconds > 0.0f))
    FailAtMember(archive, "_lengthSeconds", "expected a length above 0 seconds, found " + Seconds(_lengthSeconds));
  const JsonPlace here = JsonPlace::Current(archive);
  for (std::size_t i = 0; i < _events.size(); ++i) {
    const float t = _events[i].timeSeconds;
    if (!(t >= 0.0f && t <= _lengthSeconds))
      FailAt(archive, here.Element("_events", i).path + "._timeSeconds",
             "expected a time within the clip's " + Seconds(_lengthSeconds) + " s, found " + Seconds(t));
  }
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    // Checking the last key is enough, since no earlier key is later than it. Calling back() needs
    // a non-empty list, which the curve's own read has also ensured.
    const float last = _bones[i].keys.back().timeSeconds;  // keys are in order: their curve checked it
    if (last > _lengthSeconds)
      FailAt(archive, here.Element("_bones", i).path + "._keys",
             "expected key times within the clip's " + Seconds(_lengthSeconds) + " s, found a key at " + Seconds(last));
  }
  // Listeners see events in time order whatever order they were authored in.
  std::stable_sort(_events.begin(), _events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.timeSeconds < b.timeSeconds; });
}

}  // namespace Engine
