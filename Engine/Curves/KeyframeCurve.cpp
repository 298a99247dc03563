/*
 * Evaluates a cubic Hermite curve through keys held in order of time. The constructor and a
 * reading Serialize pass their keys through SetKeys, whose sort gives Evaluate the order its
 * binary search relies on.
 */
#include "Engine/Curves/KeyframeCurve.h"

#include <algorithm>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void Keyframe::Serialize(JsonArchive& archive) {
  archive.Field("time", time);
  archive.Field("value", value);
  archive.Field("inTangent", inTangent);
  archive.Field("outTangent", outTangent);
}

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

KeyframeCurve KeyframeCurve::Linear(float time0, float value0, float time1, float value1) {
  // Keys at equal times get slope 0 instead of a division by zero, which makes the curve a jump
  // from value0 to value1.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
  return KeyframeCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

void KeyframeCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  _keys = std::move(keys);
}

void KeyframeCurve::Serialize(JsonArchive& archive) {
  archive.Field("_keys", _keys);
  // Keys read from content may come in any order, so they are sorted again.
  if (archive.IsReading()) SetKeys(std::move(_keys));
}

float KeyframeCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The first key after `time`; keys share a time only at a jump, which this resolves to the later key.
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // An infinite slope on either side makes the segment a step; the cubic below could not give a
  // finite value from it.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are per unit of time, so span scales them to s. Keys (0, 0) and (2, 4) with slopes 2
  // give 0 + 0.5 + 2 - 0.5 = 2 at time 1.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace Engine
