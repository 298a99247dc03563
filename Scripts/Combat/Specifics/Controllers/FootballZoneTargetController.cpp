/*
 * Chooses the closest target in a box built from two ground-plane corners and holds it until it
 * passes the far edge or stops being alive. Update validates first and searches only when no
 * target is left, at the scan interval.
 */
#include "Combat/Specifics/Controllers/FootballZoneTargetController.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
constexpr float kZoneHeightMetres = 2.6f;  // the box spans world heights 0 to this
}

void FootballZoneTargetController::Update() {
  if (!_scan) return;
  if (Target()) ValidateTargetPosition();
  if (Target()) ValidateTargetExistance();
  if (_scanWatch.Check(_scanRate)) {
    _scanWatch.Reset();
    if (!Target()) FindTarget();
  }
  _scanWatch.Tick(Engine::Time::DeltaTime());
}

void FootballZoneTargetController::ValidateTargetPosition() {
  const ICombatTarget* target = Target();
  // Only the far edge releases a target; leaving the zone sideways or over the near edge does not.
  if (target && target->Transform() && target->Transform()->Position().z > _maxBounds.y) ResetTarget();
}

void FootballZoneTargetController::FindTarget() {
  if (!_scan) return;
  // Corners (-4, 2) and (6, 12) give centre (1, 1.3, 7) and size (10, 2.6, 10).
  const glm::vec3 center((_minBounds.x + _maxBounds.x) / 2.0f, kZoneHeightMetres / 2.0f,
                         (_minBounds.y + _maxBounds.y) / 2.0f);
  const glm::vec3 size(_maxBounds.x - _minBounds.x, kZoneHeightMetres, _maxBounds.y - _minBounds.y);
  const Engine::Transform& origin = Origin();
  TargetList inZone;
  // An object can reach into the box while its position lies past the far edge. Without this
  // filter Update would drop such a target right after it was taken.
  for (ICombatTarget* target : TargetProvider::GetTargetsInZone(origin, center, size, _detectionMask))
    if (target->Transform()->Position().z < _maxBounds.y) inZone.push_back(target);
  TargetList preferred;
  for (ICombatTarget* target : inZone) {
    const Fundamentals::IAttributable* container = target->Attributable();
    if (container == nullptr || !container->ContainAttribute<Gameplay::EffectsTag, IgnoredByFootballSupportAttribute>())
      preferred.push_back(target);
  }
  // Marked targets are a fallback, used when the zone holds nothing else. The list is therefore
  // never empty when the closest one is chosen.
  if (preferred.empty()) {
    if (inZone.empty()) {
      ResetTarget();
      return;
    }
    preferred = inZone;
  }
  ICombatTarget* closest = TargetProvider::GetClosestTarget(preferred, origin);
  // If the closest is too far away, a held target stays as it was.
  if (glm::distance(closest->Transform()->Position(), origin.Position()) < _maxDistance) SetTarget(closest);
}

void FootballZoneTargetController::Serialize(Engine::JsonArchive& archive) {
  SimpleTargetController::Serialize(archive);
  archive.Field("_minBounds", _minBounds);
  archive.Field("_maxBounds", _maxBounds);
  archive.Field("_maxDistance", _maxDistance);
}

}  // namespace Implementations::Combat
