/*
 * Moves an item along its flight one step at a time: until arrival, each step places it by the
 * time elapsed before the call and then adds the new delta, so the first step shows the start.
 */
#include "Interplay/Basics/ItemFlight.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Implementations::Interplay {

ItemFlight::ItemFlight(glm::vec3 start, glm::vec3 target, float moveTimeSeconds,
                       std::function<float(float)> heightCurve)
    : _start(start), _target(target), _position(start), _moveTime(moveTimeSeconds), _heightCurve(std::move(heightCurve)) {}

glm::vec3 ItemFlight::Step(float deltaSeconds) {
  if (_arrived) return _position;
  if (glm::distance(_position, _target) <= kArrivalDistance) {
    _arrived = true;
    return _position;
  }
  const float rawT = _moveTime > 0.0f ? _elapsed / _moveTime : 1.0f;
  const float height = _heightCurve ? _heightCurve(rawT) : 1.0f;
  const float t = std::clamp(rawT, 0.0f, 1.0f);
  _position = _start + (_target - _start) * t;
  // The factor scales the whole height, not an offset: halfway between heights 2 and 0, a factor
  // of 1.5 gives 1.5.
  _position.y *= height;
  if (rawT >= 1.0f) {
    // The end of the flight time is the arrival, even when the curve does not end at 1.
    _position = _target;
    _arrived = true;
  }
  _elapsed += std::max(deltaSeconds, 0.0f);
  return _position;
}

}  // namespace Implementations::Interplay
