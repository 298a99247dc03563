#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Extensions/Basics/StopWatch.h"

namespace Implementations::Combat {
class AggroDurationAttribute;
class AggroRadiusAttribute;
class MaxAggroAmountAttribute;
class ICombatTarget;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Supports {

/// Lures the enemies around the landed burger: while active it scans every
/// `_scanRate` seconds of scaled time and gives up to `MaxAggroAmountAttribute`
/// enemies a `BurgerAggroTargetEffectAttribute` naming `_ownTarget`, for
/// `AggroDurationAttribute` seconds. Enemies immune to aggro or already lured by any
/// ally are never taken; held enemies that die, are pooled or lose the effect are
/// dropped at the next scan. `Deactivate` ends the lure of every held enemy and stops
/// its attack; disabling does the same, so no enemy keeps aiming at a pooled burger.
///
/// Content: "_attributable" (the burger's container, read under `CharacteristicsTag`),
/// "_ownTarget" (the burger as a combat target), "_transform" (scan centre),
/// "_detectionMask" (layer bits), "_scanRate" (seconds).
class BurgerAggroController : public Engine::Registered<BurgerAggroController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.BurgerAggroController, Game";

  BurgerAggroController() = default;

  /// Starts inactive and caches the aggro characteristics.
  void OnEnable() override;
  /// Ends the lure of the held enemies.
  void OnDisable() override;
  /// The timed scan while active.
  void Update() override;

  /// Starts scanning (the burger has landed).
  void Activate() { _isActive = true; }
  /// Stops scanning; every held enemy loses its lure, and one in the middle of an
  /// attack gets `StopAttackAttribute`.
  void Deactivate();
  bool IsActive() const { return _isActive; }

  /// Drops held enemies no longer lured by this burger (walking from the last).
  void ValidateTargets();
  /// Lures up to `amount` new candidates, in query order.
  void FindTargets(int amount);
  /// The enemies held, in order.
  std::vector<Combat::ICombatTarget*> Held() const;

  void SetAttributable(Engine::Component* container) {
    _attributable = Engine::ComponentHandle<Engine::Component>(container);
  }
  void SetOwnTarget(Engine::Component* target) { _ownTarget = Engine::ComponentHandle<Engine::Component>(target); }
  void SetOrigin(Engine::Transform* origin) { _transform = Engine::ComponentHandle<Engine::Transform>(origin); }
  void SetDetectionMask(Engine::LayerMask mask) { _detectionMask = mask; }
  /// Seconds between scans.
  void SetScanRate(float seconds) { _scanRate = seconds; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Fundamentals::IAttributable* Attributable() const;
  Engine::Transform& Origin() const;

  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Component> _ownTarget;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::LayerMask _detectionMask = 0;
  float _scanRate = 0.0f;
  bool _isActive = false;
  Extensions::StopWatch _scanWatch{0.0f, true};
  std::shared_ptr<Combat::AggroDurationAttribute> _aggroDurationAttribute;
  std::shared_ptr<Combat::AggroRadiusAttribute> _aggroRadiusAttribute;
  std::shared_ptr<Combat::MaxAggroAmountAttribute> _maxAggroAmountAttribute;
  std::vector<Engine::ComponentHandle<Engine::Component>> _combatTargets;
};

}  // namespace Implementations::Supports
