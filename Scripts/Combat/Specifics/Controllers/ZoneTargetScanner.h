#pragma once

#include <string_view>
#include <vector>

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Extensions/Basics/StopWatch.h"

namespace Implementations::Combat {

/// Keeps watch over an area: every `_scanRate` seconds of scaled time it collects
/// the live targets in a sphere of `_radius` metres and hands out that snapshot on
/// request. A target that dies between scans stays listed until the next scan, so
/// readers test death themselves. The first scan comes once `_scanRate` seconds
/// have passed; until then the list is empty. Scenes publish their scanners under
/// "Skills Zone Scanner" and "Global Zone Scanner".
///
/// Content: "_transform" (centre; the scanner's own when unset), "_detectionMask",
/// "_radius" (metres), "_scan" (default true), "_scanRate" (seconds).
class ZoneTargetScanner : public Engine::Registered<ZoneTargetScanner, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ZoneTargetScanner, Game";

  void Update() override;

  /// The last scan's targets that still exist and whose world z is below `_radius`,
  /// in scan order, as a new list. The z limit assumes the scanner stands near z = 0.
  TargetList Targets() const;
  /// Switches scanning on or off; off keeps the last list.
  virtual void SetScan(bool scan) { _scan = scan; }
  /// Replaces the list with a scan now.
  void FindTargets();

  void SetOrigin(Engine::Transform* origin) { _transform = Engine::ComponentHandle<Engine::Transform>(origin); }
  void SetDetectionMask(Engine::LayerMask mask) { _detectionMask = mask; }
  /// Metres.
  void SetRadius(float metres) { _radius = metres; }
  /// Seconds between scans.
  void SetScanRate(float seconds) { _scanRate = seconds; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::LayerMask _detectionMask = 0;
  float _radius = 0.0f;
  bool _scan = true;
  float _scanRate = 0.0f;
  std::vector<Engine::ComponentHandle<Engine::Component>> _targets;  // weak: a scanned target may be destroyed
  Extensions::StopWatch _scanWatch{0.0f, true};
};

}  // namespace Implementations::Combat
