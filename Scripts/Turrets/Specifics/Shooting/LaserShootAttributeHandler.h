#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"

namespace Implementations::Turrets {

/// Laser: `AmountAttribute` beams a volley, all in one frame, each followed by a new
/// target search. A beam spawns nothing: its damage provider hits the target once
/// (multiplier 1) and then up to `RicochetAmountAttribute` further targets, each the
/// nearest target of the "Global Zone Scanner" within `RicochetDistanceAttribute` of the
/// previous one (not that one itself, so a chain may swing back), with a centre at world
/// z at most `_maxZValue`, at `RicochetDamageMultiplierAttribute`. The unit's
/// `DynamicsTag` `DamageSourceAttribute` names the unit id, so the hits are booked to it.
///
/// Each beam is drawn by its own copy of "_lineVFXTemplate" (a line renderer on an inactive
/// object), made under the handler's object through the beam's points; its material
/// instance's "_MainTex" scrolls by +0.2 in x over `AnimationDurationAttribute` seconds of
/// game time, after which the copy is destroyed. Without a template the beams still hit and
/// one warning says so.
///
/// Content: "_startVFX", "_endVFX" (played at the ends of the last beam), "_lineVFXTemplate",
/// "_damageProvider" (a component implementing `IDamageProvider`), "_combatTargetController",
/// "_maxZValue".
class LaserShootAttributeHandler
    : public Engine::Injectable<LaserShootAttributeHandler,
                                Engine::Registered<LaserShootAttributeHandler, TurretShootAttributeHandler>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Turrets.LaserShootAttributeHandler, Game";

  /// Looks up the "Global Zone Scanner" (a component implementing `ITargetsScanner`).
  void Construct(Data::DataManager& dataManager);
  void SetZoneScanner(Engine::Component* scanner) {
    _zoneScanner = Engine::ComponentHandle<Engine::Component>(scanner);
  }
  void SetDamageProvider(Engine::Component* provider) {
    _damageProvider = Engine::ComponentHandle<Engine::Component>(provider);
  }
  void SetMaxZValue(float maxZ) { _maxZValue = maxZ; }
  /// The line copied for every beam; its object stays as it is (keep it inactive).
  void SetLineVFXTemplate(Engine::LineRenderer* line) {
    _lineVFXTemplate = Engine::ComponentHandle<Engine::LineRenderer>(line);
  }

  /// Fires one beam at the current target; nothing without a live `CombatTarget`.
  void ShotSingleLaser();
  /// The nearest scanner target other than `current` within the ricochet distance, or null.
  Combat::CombatTarget* FindNextTarget(const Combat::CombatTarget& current) const;
  /// The points of the last beam: the muzzle, then every target centre hit.
  const std::vector<glm::vec3>& LastBeam() const { return _lastBeam; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Task<> Shoot() override;

 private:
  Engine::Task<> PlayVFX(std::vector<glm::vec3> points);
  /// An active copy of the line template through `points`, or null (warned once) without a template.
  Engine::LineRenderer* MakeBeamLine(const std::vector<glm::vec3>& points);
  /// Names the unit id as the source of its hits (the id arrives after the unit wakes).
  void BookHitsToUnit();

  Engine::ComponentHandle<Engine::ParticleSystem> _startVFX;
  Engine::ComponentHandle<Engine::ParticleSystem> _endVFX;
  Engine::ComponentHandle<Engine::LineRenderer> _lineVFXTemplate;
  Engine::ComponentHandle<Engine::Component> _damageProvider;
  Engine::ComponentHandle<Combat::CombatTargetController> _combatTargetController;
  float _maxZValue = 1000.0f;
  Engine::ComponentHandle<Engine::Component> _zoneScanner;
  std::vector<glm::vec3> _lastBeam;
  bool _warnedNoLine = false;
};

}  // namespace Implementations::Turrets
