/*
 * Refreshes a list of nearby targets on a timer and resolves it again on each read. The list holds
 * handles, not pointers, so a target destroyed between two scans drops out when the list is read.
 */
#include "Combat/Specifics/Controllers/ZoneTargetScanner.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace Implementations::Combat {

void ZoneTargetScanner::Update() {
  if (!_scan) return;
  // The check runs before this frame's time is added, so that time first counts at the next
  // frame's check.
  if (_scanWatch.Check(_scanRate)) {
    _scanWatch.Reset();
    FindTargets();
  }
  _scanWatch.Tick(Engine::Time::DeltaTime());
}

TargetList ZoneTargetScanner::Targets() const {
  TargetList result;
  for (const auto& handle : _targets) {
    auto* target = dynamic_cast<ICombatTarget*>(handle.Get());
    if (target == nullptr || target->Transform() == nullptr) continue;
    // With a radius of 10, a target at z 9.9 is handed out and one at z 10 is not.
    if (target->Transform()->Position().z < _radius) result.push_back(target);
  }
  return result;
}

void ZoneTargetScanner::FindTargets() {
  const Engine::Transform* origin = _transform.Get();
  const TargetList found =
      TargetProvider::GetTargets(origin ? *origin : GetGameObject().GetTransform(), _radius, _detectionMask);
  _targets.clear();
  // Handles refer to components, hence the cast from the interface; `Targets` casts back.
  for (ICombatTarget* target : found) _targets.emplace_back(dynamic_cast<Engine::Component*>(target));
}

void ZoneTargetScanner::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_transform", _transform);
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_radius", _radius);
  archive.Field("_scan", _scan);
  archive.Field("_scanRate", _scanRate);
}

}  // namespace Implementations::Combat
