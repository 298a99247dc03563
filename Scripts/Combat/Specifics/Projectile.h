#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Combat {

/// The pooled attributable projectile every shot, throw and child projectile is made
/// of. Its movers, collision detector and death handler sit beside it on the same
/// object. A disabled projectile drops its statuses and effects, so a projectile taken
/// from the pool starts with neither; its other groups stay for the builder to refill.
class Projectile : public Engine::Registered<Projectile, Fundamentals::AttributableSceneObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.Projectile, Game";

  void OnEnable() override;
  void OnDisable() override;

  bool AutoRelease() const { return _autoRelease; }
  void SetAutoRelease(bool autoRelease, float releaseTime) {
    _autoRelease = autoRelease;
    _releaseTime = releaseTime;
  }

  /// Reads or writes the attributes and "_autoRelease", "_releaseTime" (seconds of scaled time).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> ReleaseLater(Engine::CancellationToken token);

  bool _autoRelease = false;
  float _releaseTime = 0.0f;
  Engine::ScopedCancellation _cancellation;
};

}  // namespace Implementations::Combat
