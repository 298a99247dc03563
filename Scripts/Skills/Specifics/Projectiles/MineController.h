#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/Task.h"
#include "Skills/Specifics/Projectiles/LandingController.h"

namespace Implementations::Skills {

/// The mine: once landed it waits the projectile's `ExplosionDelayAttribute` seconds of
/// scaled time and explodes; a mine taken back to its pool before then never explodes.
class MineController : public Engine::Registered<MineController, LandingController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.MineController, Game";

  MineController() = default;

 protected:
  void Activate() override;

 private:
  Engine::Task<> ExplodeLater(float delaySeconds, Engine::CancellationToken token);
};

}  // namespace Implementations::Skills
