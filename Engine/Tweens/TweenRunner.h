#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class Tween;

/// Advances every running tween at the update, before the scene's other
/// components (it lives on an object of the kept scene, made on first use).
/// Each update it drops ended tweens, kills those whose target is gone, and
/// moves the others by the frame's scaled or unscaled time. A tween added
/// during an update first moves at the next one. Destroying the runner (with
/// its scene manager) kills every tween it holds.
class TweenRunner : public Component {
 public:
  /// Starts running `tween`. Needs a scene manager; without one it is a caller error.
  static void Add(std::shared_ptr<Tween> tween);
  /// Stops running `tween` here (a sequence takes it over).
  static void Release(const Tween& tween);
  /// Kills every running tween whose target is `target`; with `complete`, completes them first.
  static int KillTarget(const Component& target, bool complete = false);
  /// The tweens running now.
  static std::size_t RunningCount();

  void Update() override;
  void OnDestroy() override;

 private:
  static TweenRunner* Instance(bool create);

  std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace Engine
