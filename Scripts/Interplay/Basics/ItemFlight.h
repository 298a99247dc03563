#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace Implementations::Interplay {

/// The path of one paid item object from the player to a space's collection point: the
/// start moves towards the target by the normalised time t on each axis, with the height
/// multiplied by the curve's value at t. The flight always ends: at t >= 1, or once within
/// `kArrivalDistance` of the target, whatever the curve does; a flight time of 0 (or less)
/// ends at the first step.
class ItemFlight {
 public:
  static constexpr float kArrivalDistance = 0.1f;  // metres

  /// `heightCurve` maps the unclamped normalised time to a height factor (null: 1).
  ItemFlight(glm::vec3 start, glm::vec3 target, float moveTimeSeconds, std::function<float(float)> heightCurve);

  /// Advances by `deltaSeconds` of game time and returns the new position.
  glm::vec3 Step(float deltaSeconds);
  bool Arrived() const { return _arrived; }
  glm::vec3 Position() const { return _position; }

 private:
  glm::vec3 _start;
  glm::vec3 _target;
  glm::vec3 _position;
  float _moveTime;
  float _elapsed = 0.0f;
  bool _arrived = false;
  std::function<float(float)> _heightCurve;
};

}  // namespace Implementations::Interplay
