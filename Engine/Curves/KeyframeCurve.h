#pragma once

#include <vector>

namespace Engine {

class JsonArchive;

/// One key of a `KeyframeCurve`: a value at a time and the slopes into and out of it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   ///< slope (value per unit of time) arriving at the key; infinite holds the previous value
  float outTangent = 0.0f;  ///< slope leaving the key; infinite holds this key's value until the next key

  void Serialize(JsonArchive& archive);
};

/// A value that varies with time through keys, interpolated as a cubic Hermite
/// curve between neighbouring keys from their tangents. Before the first key and
/// after the last the curve holds their values.
///
/// Authored as content: {"_keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}.
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  /// Keys in any order; they are sorted by time (keys at equal times keep their order).
  explicit KeyframeCurve(std::vector<Keyframe> keys);
  /// A straight line from (time0, value0) to (time1, value1).
  static KeyframeCurve Linear(float time0, float value0, float time1, float value1);

  /// The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);

  void Serialize(JsonArchive& archive);

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace Engine
