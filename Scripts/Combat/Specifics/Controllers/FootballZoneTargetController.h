#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Combat/Specifics/Controllers/SimpleTargetController.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The football support's target controller: it picks the nearest target inside a
/// rectangular playing zone (world x and z; heights 0 to 2.6 m), preferring those
/// not marked `IgnoredByFootballSupportAttribute` (`EffectsTag`), takes it only when
/// nearer than `_maxDistance`, and drops it once it goes past the zone's far edge
/// (`_maxBounds.y`, world z), dies or is pooled. No priority or sight test applies.
///
/// Content: the base's fields and "_minBounds", "_maxBounds" (x is world x, y is
/// world z, metres), "_maxDistance" (metres).
class FootballZoneTargetController : public Engine::Registered<FootballZoneTargetController, SimpleTargetController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.FootballZoneTargetController, Game";

  FootballZoneTargetController() = default;

  void Update() override;
  void FindTarget() override;
  /// Clears a target whose world z is past the far edge.
  void ValidateTargetPosition();

  void SetZone(glm::vec2 minBounds, glm::vec2 maxBounds) {
    _minBounds = minBounds;
    _maxBounds = maxBounds;
  }
  /// Metres.
  void SetMaxDistance(float metres) { _maxDistance = metres; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  glm::vec2 _minBounds{0.0f};
  glm::vec2 _maxBounds{0.0f};
  float _maxDistance = 0.0f;
};

}  // namespace Implementations::Combat
