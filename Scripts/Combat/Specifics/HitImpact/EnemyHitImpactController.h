#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/AttributableContainer.h"

namespace Engine {
class Sequence;
class Transform;
}  // namespace Engine
namespace Implementations::Units {
class IUnit;
}

namespace Implementations::Combat {

class RagdollController;
class RotationConstraint;

/// The tuning of an enemy's flinch and death throw; the authored fields of
/// `EnemyHitImpactController`. Angles in degrees, durations in seconds.
struct HitImpactSettings {
  bool ragdollDeath = false;                 ///< throw the ragdoll on the killing hit
  float maxSideForce = 0.0f;                 ///< sideways tilt for a shot fully from the side
  float hitDurationSeconds = 0.1f;           ///< the tilt-in phase
  float returnDurationSeconds = 0.2f;        ///< the swing back
  float maxForwardForce = 0.0f;              ///< the smallest backward tilt
  glm::vec2 randomForwardForcePerHit{0.0f};  ///< range of the backward tilt added per hit; equal ends add a fixed tilt
  float impactStrength = 1.0f;               ///< constraint weight of a flinch; 0 switches flinches off
  float attackImpactStrength = 1.0f;         ///< the weight while the enemy attacks
  float ragdollForce = 0.0f;                 ///< newton-seconds of the death throw
  glm::vec3 hitPos{0.0f};                    ///< the throw's point, from the enemy's position (metres)
};

/// A procedural flinch: every hit (after the receiver applied its damage) tilts the
/// upper body away from the shot through the rotation constraints and swings it back;
/// the backward tilt grows with hits that come before the swing-back ends. The hit's
/// direction is its `VariablesTag` `MoveDirectionAttribute`; a hit without one causes no
/// flinch. The first hit that finds the enemy's health at or below 0 stops the flinch
/// and, one frame later, throws the ragdoll along the shot (a random forward direction
/// without one); later hits do nothing until the enemy is reused.
///
/// Content: "_enemy", "_damageReceiver", "_ragdollController", "_rotationSource",
/// "_rotationConstraints", "_ragdollDeath", "_maxSideForce", "_hitDuration",
/// "_returnDuration", "_maxForwardForce", "_randomForwardForcePerHit", "_impactStrength",
/// "_attackImpactStrength", "_ragdollForce" and "_hitPos".
class EnemyHitImpactController : public Engine::Registered<EnemyHitImpactController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.EnemyHitImpactController, Game";

  EnemyHitImpactController();
  ~EnemyHitImpactController() override;

  void SetSettings(const HitImpactSettings& settings) { _settings = settings; }
  /// The enemy, its receiver (a component implementing `IDamageReceiver`) and its ragdoll.
  void SetEnemy(Units::IUnit* enemy, Engine::Component* damageReceiver, RagdollController* ragdoll);
  void SetRig(Engine::Transform* rotationSource, const std::vector<RotationConstraint*>& constraints);

  /// True while a flinch runs.
  bool IsRotating() const { return _rotating; }
  /// The backward tilt built up by the hits of the current flinch, degrees.
  float CurrentForwardForce() const { return _currentForwardForce; }
  /// The constraint weight the next flinch uses.
  float ImpactStrength() const { return _impactStrength; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void OnDamageReceivedHandler(const std::shared_ptr<Fundamentals::AttributableContainer>& attackData);
  void OnAttackMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                      const std::shared_ptr<Fundamentals::IAttribute>& attribute, bool added);
  Engine::Task<> ApplyDeathHit(std::shared_ptr<Fundamentals::AttributableContainer> attackData,
                               Engine::CancellationToken token);
  void KillSequence();
  void Disable();

  HitImpactSettings _settings;
  Engine::ComponentHandle<Units::IUnit> _enemy;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  Engine::ComponentHandle<RagdollController> _ragdollController;
  Engine::ComponentHandle<Engine::Transform> _rotationSource;
  std::vector<Engine::ComponentHandle<RotationConstraint>> _rotationConstraints;
  float _impactStrength = 1.0f;
  float _defaultImpactStrength = 1.0f;
  float _currentForwardForce = 0.0f;
  bool _rotating = false;
  bool _isDead = false;
  std::shared_ptr<Engine::Sequence> _currentSequence;
  // What the subscriptions of this enabled period belong to.
  Engine::ComponentHandle<Units::IUnit> _subscribedEnemy;
  Engine::ComponentHandle<Engine::Component> _subscribedReceiver;
  Engine::SubscriptionToken _damageToken{};
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _removedToken{};
  Engine::ScopedCancellation _cancellation;
};

}  // namespace Implementations::Combat
