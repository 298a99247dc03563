#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Extensions/Basics/StopWatch.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Combat {

class CombatTargetAttribute;

/// The base of the components that fill a unit's `CombatTargetAttribute`
/// (`VariablesTag`): shooters, rotators and aiming read only that attribute. While
/// scanning is on, it searches every `_scanRate` seconds of scaled time; the first
/// search comes once that much time has passed.
///
/// Content: "_attributable" (the unit's container), "_combatTarget" (the unit's own
/// target, never chosen), "_transform" (origin of the searches), "_detectionMask",
/// "_obstaclesMask" (layer bits), "_scan" (default true), "_scanRate" (seconds).
class SimpleTargetController : public Engine::Registered<SimpleTargetController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SimpleTargetController, Game";

  /// Caches the unit's target slot.
  void Awake() override;
  /// The periodic search while scanning is on.
  void Update() override;

  /// One search now.
  virtual void FindTarget() = 0;
  /// Makes `target` (or none) the unit's target; a store only when it differs.
  virtual void SetTarget(ICombatTarget* target);
  /// Clears the unit's target.
  virtual void ResetTarget();
  /// Switches the periodic search on or off.
  virtual void SetScan(bool scan) { _scan = scan; }
  bool Scan() const { return _scan; }
  /// Clears a held target that is dead or whose object is inactive, and lets the next
  /// eligible frame search at once.
  void ValidateTargetExistance();

  /// The held target, or null.
  ICombatTarget* Target() const;

  void SetAttributable(Engine::Component* container) {
    _attributable = Engine::ComponentHandle<Engine::Component>(container);
  }
  void SetOwnTarget(Engine::Component* target) { _combatTarget = Engine::ComponentHandle<Engine::Component>(target); }
  void SetOrigin(Engine::Transform* origin) { _transform = Engine::ComponentHandle<Engine::Transform>(origin); }
  void SetDetectionMask(Engine::LayerMask mask) { _detectionMask = mask; }
  void SetObstaclesMask(Engine::LayerMask mask) { _obstaclesMask = mask; }
  /// Seconds between searches.
  void SetScanRate(float seconds) { _scanRate = seconds; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  SimpleTargetController() = default;

  Fundamentals::IAttributable* Attributable() const;
  const ICombatTarget* OwnTarget() const;
  /// The search origin: the authored transform, else the controller's own.
  Engine::Transform& Origin() const;
  /// The unit's target slot; looked up again while the unit has none yet, so a
  /// unit dressed after waking still gets one. Null when the unit has none.
  CombatTargetAttribute* TargetSlot();
  /// Writes the slot (raising its events) without any other bookkeeping.
  void StoreTarget(ICombatTarget* target);

  Engine::LayerMask _detectionMask = 0;
  Engine::LayerMask _obstaclesMask = 0;
  bool _scan = true;
  float _scanRate = 0.0f;
  Extensions::StopWatch _scanWatch{0.0f, true};

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Component> _combatTarget;
  Engine::ComponentHandle<Engine::Transform> _transform;
  std::shared_ptr<CombatTargetAttribute> _combatTargetAttribute;
};

}  // namespace Implementations::Combat
