#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class Transform;

/// Starts tweens of the engine's properties. Each returns the running tween
/// (already handed to the `TweenRunner`) with its target set, so it dies with
/// the target. Durations are seconds; the default ease is out-quad.
class Tweens {
 public:
  /// World position to `end` (metres).
  static std::shared_ptr<Tween> Move(Transform& target, glm::vec3 end, float durationSeconds);
  /// Local position to `end`.
  static std::shared_ptr<Tween> LocalMove(Transform& target, glm::vec3 end, float durationSeconds);
  /// Anchored position of a UI element to `end` (canvas units).
  static std::shared_ptr<Tween> AnchorMove(RectTransform& target, glm::vec2 end, float durationSeconds);
  /// Local rotation to the Euler angles `endDegrees`, the shortest way.
  static std::shared_ptr<Tween> Rotate(Transform& target, glm::vec3 endDegrees, float durationSeconds);
  /// Local scale to `end`.
  static std::shared_ptr<Tween> Scale(Transform& target, glm::vec3 end, float durationSeconds);
  /// A canvas group's alpha to `end`.
  static std::shared_ptr<Tween> Fade(CanvasGroup& target, float end, float durationSeconds);
  /// A graphic's colour alpha to `end`.
  static std::shared_ptr<Tween> Fade(Graphic& target, float end, float durationSeconds);
  /// A graphic's colour to `end`.
  static std::shared_ptr<Tween> Color(Graphic& target, glm::vec4 end, float durationSeconds);
  /// An image's fill amount to `end`.
  static std::shared_ptr<Tween> Fill(Image& target, float end, float durationSeconds);
  /// Swings the local scale by `punch` and back, `vibrato` times, fading out; ends at the start scale.
  static std::shared_ptr<Tween> PunchScale(Transform& target, glm::vec3 punch, float durationSeconds, int vibrato = 10);
  /// Swings the local position by `punch` and back; ends at the start position.
  static std::shared_ptr<Tween> PunchPosition(Transform& target, glm::vec3 punch, float durationSeconds,
                                              int vibrato = 10);
  /// Shakes the local position up to `strength` in directions that repeat run to run, fading out;
  /// ends at the start position.
  static std::shared_ptr<Tween> ShakePosition(Transform& target, glm::vec3 strength, float durationSeconds,
                                              int vibrato = 10);
  /// Any float from `getter()` to `end`, written through `setter`; dies with `owner` when given.
  static std::shared_ptr<Tween> Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                                      float durationSeconds, const Component* owner = nullptr);
  /// An empty sequence, running; append tweens to it.
  static std::shared_ptr<Sequence> CreateSequence();

 private:
  static std::shared_ptr<Tween> Start(float durationSeconds, Tween::Starter starter, const Component* target);
};

}  // namespace Engine
