/*
 * Builds ready-made tweens for transforms, UI elements and plain floats. The factories hand
 * `Start` a starter lambda; when the tween begins, it reads the current value and returns an
 * applier, which writes a new value for each eased progress. Property lambdas capture their target
 * by reference, so the same object is also passed as the tween's target, letting the runner kill
 * the tween once the component is gone. Punches and shakes switch to a linear ease because their
 * formulas shape the motion themselves.
 */
#include "Engine/Tweens/Tweens.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "Engine/Core/EulerAngles.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/TweenRunner.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// `t` is not clamped, so progress beyond 1 passes the end: from 10 to 20, 1.1 gives 21.
template <class V>
V Lerp(V from, V to, float t) {
  return from + (to - from) * t;
}

// Offsets of a punch: `vibrato` half-swings that fade out linearly, 0 at both ends.
float PunchWave(float t, int vibrato) {
  // With `vibrato` 10, t 0.05 gives sin(pi / 2) * 0.95 = 0.95 and t 0.15 gives -0.85, the opposite
  // swing. Counts below 1 act as 1.
  return std::sin(t * static_cast<float>(std::max(1, vibrato)) * std::numbers::pi_v<float>) * (1.0f - t);
}

// A direction per shake segment, from a fixed hash so that shakes repeat run to run.
glm::vec3 ShakeDirection(int segment) {
  auto hash = [](std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // The low 16 bits, 0 to 65535, map onto -1 to 1.
    return static_cast<float>(x & 0xFFFF) / 32767.5f - 1.0f;
  };
  // Three inputs per segment keep the axes and neighbouring segments apart: segment 1 hashes 4, 5
  // and 6, segment 2 hashes 7, 8 and 9.
  const auto s = static_cast<std::uint32_t>(segment) * 3U;
  return {hash(s + 1U), hash(s + 2U), hash(s + 3U)};
}

}  // namespace

// A null `target` gives an empty handle, so no component's destruction ends the tween. The tween
// is listed before the caller sees it but moves only at a runner update, which leaves room to
// chain settings.
std::shared_ptr<Tween> Tweens::Start(float durationSeconds, Tween::Starter starter, const Component* target) {
  auto tween = std::make_shared<Tween>(durationSeconds, std::move(starter),
                                       target != nullptr ? target->Handle() : ComponentHandle<Component>());
  TweenRunner::Add(tween);
  return tween;
}

std::shared_ptr<Tween> Tweens::Move(Transform& target, glm::vec3 end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        // Read here rather than in the body of `Move`, so a delayed tween departs from where the
        // target stands once the delay is over.
        const glm::vec3 from = target.Position();
        return [&target, from, end](float t) { target.SetPosition(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform& target, glm::vec3 end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const glm::vec3 from = target.LocalPosition();
        return [&target, from, end](float t) { target.SetLocalPosition(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::AnchorMove(RectTransform& target, glm::vec2 end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const glm::vec2 from = target.AnchoredPosition();
        return [&target, from, end](float t) { target.SetAnchoredPosition(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Rotate(Transform& target, glm::vec3 endDegrees, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, endDegrees]() -> Tween::Applier {
        const glm::quat from = target.LocalRotation();
        const glm::quat to = EulerAngles::ToRotation(endDegrees);
        // `glm::slerp` takes the shorter arc: from 0 to 270 degrees about one axis turns 90
        // degrees the other way.
        return [&target, from, to](float t) { target.SetLocalRotation(glm::slerp(from, to, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Scale(Transform& target, glm::vec3 end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const glm::vec3 from = target.LocalScale();
        return [&target, from, end](float t) { RectTransform::SetLocalScaleOf(target, Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup& target, float end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const float from = target.Alpha();
        // `SetAlpha` clamps, so from 0 to an `end` of 2 the alpha reaches 1 at progress 0.5 and
        // stays there.
        return [&target, from, end](float t) { target.SetAlpha(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Fade(Graphic& target, float end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const float from = target.Color().a;
        // The colour is fetched anew at each step, so only alpha is overwritten and changes made
        // to the other channels meanwhile survive.
        return [&target, from, end](float t) {
          glm::vec4 color = target.Color();
          color.a = Lerp(from, end, t);
          target.SetColor(color);
        };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Color(Graphic& target, glm::vec4 end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const glm::vec4 from = target.Color();
        return [&target, from, end](float t) { target.SetColor(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::Fill(Image& target, float end, float durationSeconds) {
  return Start(
      durationSeconds,
      [&target, end]() -> Tween::Applier {
        const float from = target.FillAmount();
        return [&target, from, end](float t) { target.SetFillAmount(Lerp(from, end, t)); };
      },
      &target);
}

std::shared_ptr<Tween> Tweens::PunchScale(Transform& target, glm::vec3 punch, float durationSeconds, int vibrato) {
  auto tween = Start(
      durationSeconds,
      [&target, punch, vibrato]() -> Tween::Applier {
        const glm::vec3 from = target.LocalScale();
        // The swing is added to the stored start scale, not the current one, so steps do not
        // accumulate, and the wave's factor 1 - t restores that scale at the end.
        return [&target, from, punch, vibrato](float t) {
          RectTransform::SetLocalScaleOf(target, from + punch * PunchWave(t, vibrato));
        };
      },
      &target);
  tween->SetEase(Ease::Linear);
  return tween;
}

std::shared_ptr<Tween> Tweens::PunchPosition(Transform& target, glm::vec3 punch, float durationSeconds, int vibrato) {
  auto tween = Start(
      durationSeconds,
      [&target, punch, vibrato]() -> Tween::Applier {
        const glm::vec3 from = target.LocalPosition();
        return
            [&target, from, punch, vibrato](float t) { target.SetLocalPosition(from + punch * PunchWave(t, vibrato)); };
      },
      &target);
  tween->SetEase(Ease::Linear);
  return tween;
}

std::shared_ptr<Tween> Tweens::ShakePosition(Transform& target, glm::vec3 strength, float durationSeconds,
                                             int vibrato) {
  auto tween = Start(
      durationSeconds,
      [&target, strength, vibrato]() -> Tween::Applier {
        const glm::vec3 from = target.LocalPosition();
        const int segments = std::max(1, vibrato);
        return [&target, from, strength, segments](float t) {
          // Progress past 1 would make 1 - t negative and swing out again, so the start position
          // is set outright.
          if (t >= 1.0f) {
            target.SetLocalPosition(from);
            return;
          }
          // Between two segment directions, blended, shrinking to nothing at the end.
          const float at = t * static_cast<float>(segments);
          // With 10 segments, t 0.25 gives 2.5: halfway between directions 2 and 3, scaled by
          // `strength` and 0.75.
          const int segment = static_cast<int>(at);
          // Segment 0 blends from zero, so the shake leaves the start position without a jump.
          const glm::vec3 offset = Lerp(segment == 0 ? glm::vec3(0.0f) : ShakeDirection(segment),
                                        ShakeDirection(segment + 1), at - static_cast<float>(segment));
          target.SetLocalPosition(from + offset * strength * (1.0f - t));
        };
      },
      &target);
  tween->SetEase(Ease::Linear);
  return tween;
}

std::shared_ptr<Tween> Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                                     float durationSeconds, const Component* owner) {
  return Start(
      durationSeconds,
      [getter = std::move(getter), setter = std::move(setter), end]() -> Tween::Applier {
        // Without a getter the value starts at 0; without a setter the tween still runs its time
        // but writes nothing.
        const float from = getter ? getter() : 0.0f;
        return [setter, from, end](float t) {
          if (setter) setter(Lerp(from, end, t));
        };
      },
      owner);
}

std::shared_ptr<Sequence> Tweens::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenRunner::Add(sequence);
  return sequence;
}

}  // namespace Engine
