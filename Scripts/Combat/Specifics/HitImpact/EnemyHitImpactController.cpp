/*
 * Makes an enemy flinch when hit and throws its ragdoll when a hit finds it dead. OnEnable
 * subscribes to the damage receiver and to the enemy's attributes; attack markers change the
 * strength that later flinches use. A hit on a living enemy builds a tween sequence that tilts
 * _rotationSource and raises the constraints' weights, then lowers them and resets the source. A
 * hit at zero health stops that sequence and starts ApplyDeathHit instead. One sequence is held at
 * a time in _currentSequence, and KillSequence has to run before it is replaced or this object
 * goes away.
 */
#include "Combat/Specifics/HitImpact/EnemyHitImpactController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Combat/Specifics/HitImpact/RotationConstraint.h"
#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/EulerAngles.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tweens.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
constexpr float kMinLength = 1e-5f;
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Returns zero for vectors no longer than kMinLength, since dividing by a length of 0 would give
// NaN components.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kMinLength ? v / length : glm::vec3(0.0f);
}

/// Normalised component-wise interpolation, the shorter way round.
glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
  // q and -q are the same rotation, so the sign is flipped to blend along the shorter arc. It also
  // keeps the sum away from zero: for unit inputs the worst case, a dot of 0 at t = 0.5, still has
  // length about 0.71.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(glm::quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                  from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

/// A random direction leaning forward: a point in the unit ball, normalised, z made non-negative.
glm::vec3 RandomForwardDirection() {
  glm::vec3 point(0.0f);
  // About half of the cube's points fall inside the ball, so 16 tries in a row rarely miss. If
  // they do, the last point is used, and normalising it still gives a direction.
  for (int attempt = 0; attempt < 16; ++attempt) {
    point = glm::vec3(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                      Engine::Random::Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f && glm::length(point) > kMinLength) break;
  }
  point = NormalizedOrZero(point);
  if (glm::length(point) <= kMinLength) point = glm::vec3(0.0f, 0.0f, 1.0f);
  // Mirrors backward directions to the front and keeps the length at 1: (0, 0.6, -0.8) becomes (0,
  // 0.6, 0.8).
  point.z = std::abs(point.z);
  return point;
}

bool IsAttackMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                    const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && attribute && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() &&
         (Fundamentals::IsInstance<AttackStateAttribute>(*attribute) ||
          Fundamentals::IsInstance<AttackEffectAttribute>(*attribute));
}

IDamageReceiver* AsReceiver(Engine::Component* component) {
  return dynamic_cast<IDamageReceiver*>(component);
}
}  // namespace

EnemyHitImpactController::EnemyHitImpactController() = default;

// The running tweens capture this as a raw pointer, so they must stop before the object is gone.
EnemyHitImpactController::~EnemyHitImpactController() { KillSequence(); }

void EnemyHitImpactController::SetEnemy(Units::IUnit* enemy, Engine::Component* damageReceiver,
                                        RagdollController* ragdoll) {
  _enemy = Engine::ComponentHandle<Units::IUnit>(enemy);
  _damageReceiver = Engine::ComponentHandle<Engine::Component>(damageReceiver);
  _ragdollController = Engine::ComponentHandle<RagdollController>(ragdoll);
}

void EnemyHitImpactController::SetRig(Engine::Transform* rotationSource,
                                      const std::vector<RotationConstraint*>& constraints) {
  _rotationSource = Engine::ComponentHandle<Engine::Transform>(rotationSource);
  _rotationConstraints.clear();
  for (RotationConstraint* constraint : constraints) _rotationConstraints.emplace_back(constraint);
}

void EnemyHitImpactController::OnEnable() {
  _cancellation.Begin();
  _impactStrength = _settings.impactStrength;
  if (IDamageReceiver* receiver = AsReceiver(_damageReceiver.Get())) {
    _subscribedReceiver = _damageReceiver;
    _damageToken = receiver->OnDamageReceived().Subscribe(
        [this](const std::shared_ptr<AttackData>& attackData) {
          OnDamageReceivedHandler(attackData);
        },
        Liveness());
  } else {
    Engine::Log::Warning("{}: the hit impact has no \"_damageReceiver\" that takes hits, so it never flinches",
                         GetGameObject().Name());
  }
  if (Units::IUnit* enemy = _enemy.Get()) {
    _subscribedEnemy = _enemy;
    _addedToken = enemy->AsAttributable().OnAttributeAdded.Subscribe(
        [this](const auto& tag, const auto& attribute) { OnAttackMarker(tag, attribute, true); }, Liveness());
    _removedToken = enemy->AsAttributable().OnAttributeRemoved.Subscribe(
        [this](const auto& tag, const auto& attribute) { OnAttackMarker(tag, attribute, false); }, Liveness());
  }
  // A flinch cut short by OnDisable can leave weights and tilt part-way, so both are reset here
  // for the new period.
  for (const auto& constraint : _rotationConstraints)
    if (RotationConstraint* found = constraint.Get()) found->SetWeight(0.0f);
  if (Engine::Transform* source = _rotationSource.Get()) source->SetLocalRotation(kIdentity);
  _defaultImpactStrength = _impactStrength;
}

void EnemyHitImpactController::OnDisable() {
  _cancellation.End();
  _rotating = false;
  _isDead = false;
  _currentForwardForce = 0.0f;
  KillSequence();
  // Uses the receiver and enemy saved at subscription, since SetEnemy may have pointed the fields
  // elsewhere meanwhile.
  if (IDamageReceiver* receiver = AsReceiver(_subscribedReceiver.Get()))
    receiver->OnDamageReceived().Unsubscribe(_damageToken);
  if (Units::IUnit* enemy = _subscribedEnemy.Get()) {
    enemy->AsAttributable().OnAttributeAdded.Unsubscribe(_addedToken);
    enemy->AsAttributable().OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  _subscribedReceiver = {};
  _subscribedEnemy = {};
  _damageToken = _addedToken = _removedToken = {};
}

void EnemyHitImpactController::OnAttackMarker(const std::shared_ptr<Fundamentals::ITag>& tag,
                                              const std::shared_ptr<Fundamentals::IAttribute>& attribute, bool added) {
  // An attack marker swaps in the strength that OnDamageReceivedHandler reads when it builds the
  // next flinch; a setting of 0 makes hits during an attack cause no flinch.
  if (IsAttackMarker(tag, attribute)) _impactStrength = added ? _settings.attackImpactStrength : _defaultImpactStrength;
}

void EnemyHitImpactController::OnDamageReceivedHandler(
    const std::shared_ptr<Fundamentals::AttributableContainer>& attackData) {
  Units::IUnit* enemy = _enemy.Get();
  if (enemy == nullptr || !attackData) return;
  const auto health = enemy->AsAttributable().GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  // An enemy without a health attribute counts as alive and can still flinch. At zero health only
  // the first hit throws the body; _isDead makes later ones return until OnDisable clears it.
  if (health && health->Value() <= 0.0f) {
    if (!_isDead) {
      _isDead = true;
      ApplyDeathHit(attackData, _cancellation.Token()).Forget();
    }
    return;
  }
  const auto moveDirection = attackData->GetAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>();
  if (_impactStrength == 0.0f || !moveDirection) return;

  // The height is dropped so that only the horizontal direction counts: (3, 5, 4) becomes (0.6, 0,
  // 0.8), giving a side of 0.6. A purely vertical hit gives 0 and so no side tilt.
  const glm::vec3 flat = NormalizedOrZero(glm::vec3(moveDirection->Value().x, 0.0f, moveDirection->Value().z));
  const float side = flat.x;
  KillSequence();
  // The magnitude is scaled first and the sign put back after: with a maxSideForce of 20, a side
  // of -0.6 gives -12.
  const float sideTilt = std::copysign(std::min(std::abs(side), 1.0f) * _settings.maxSideForce, side);
  // A range of one value is a fixed amount and takes nothing from the shared random source.
  const glm::vec2 perHit = _settings.randomForwardForcePerHit;
  const float added = perHit.x == perHit.y ? perHit.x : Engine::Random::Range(perHit.x, perHit.y);
  _currentForwardForce = std::max(added + _currentForwardForce, _settings.maxForwardForce);
  const glm::quat target = Engine::EulerAngles::ToRotation(glm::vec3(_currentForwardForce, 0.0f, sideTilt));

  const float hit = _settings.hitDurationSeconds;
  const float back = _settings.returnDurationSeconds;
  auto sequence = Engine::Tweens::CreateSequence();
  auto progress = std::make_shared<float>(0.0f);
  const Engine::ComponentHandle<Engine::Transform> source = _rotationSource;
  // Each step blends from the rotation the source has at that moment, so at t = 1 it reaches the
  // target whatever pose an earlier flinch left. progress sits in a shared_ptr because the tween
  // outlives this call.
  auto tilt = Engine::Tweens::Float([progress] { return *progress; },
                                    [progress, source, target](float t) {
                                      *progress = t;
                                      if (Engine::Transform* found = source.Get())
                                        found->SetLocalRotation(Nlerp(found->LocalRotation(), target, t));
                                    },
                                    1.0f, hit * 0.5f, this);
  tilt->SetEase(Engine::Ease::Linear);
  sequence->Insert(0.0f, tilt);
  for (const auto& constraint : _rotationConstraints) {
    RotationConstraint* found = constraint.Get();
    if (found == nullptr) continue;
    auto weight = Engine::Tweens::Float([found] { return found->Weight(); }, [found](float w) { found->SetWeight(w); },
                                        _impactStrength, hit, found);
    weight->SetEase(Engine::Ease::Linear);
    sequence->Insert(0.0f, weight);
  }
  _rotating = true;
  sequence->AppendInterval(hit);
  // Lowering starts where raising ends. With a hit of 0.2 s and a back of 0.5 s, the tilt is done
  // at 0.1 s, the weights peak at 0.2 s and are 0 again at 0.7 s.
  for (const auto& constraint : _rotationConstraints) {
    RotationConstraint* found = constraint.Get();
    if (found == nullptr) continue;
    auto weight = Engine::Tweens::Float([found] { return found->Weight(); }, [found](float w) { found->SetWeight(w); },
                                        0.0f, back, found);
    weight->SetEase(Engine::Ease::Linear);
    sequence->Insert(hit, weight);
  }
  auto forward = Engine::Tweens::Float([this] { return _currentForwardForce; },
                                       [this](float value) { _currentForwardForce = value; }, 0.0f, back, this);
  forward->SetEase(Engine::Ease::Linear);
  sequence->Append(forward);
  // A handle instead of this, so a completion after the controller is destroyed finds null and
  // does nothing.
  const Engine::ComponentHandle<EnemyHitImpactController> self(this);
  sequence->OnCompleted([self] {
    if (EnemyHitImpactController* controller = self.Get()) controller->Disable();
  });
  _currentSequence = sequence;
}

// attackData is taken by value so the shared pointer keeps the hit alive across the wait.
Engine::Task<> EnemyHitImpactController::ApplyDeathHit(std::shared_ptr<Fundamentals::AttributableContainer> attackData,
                                                       Engine::CancellationToken token) {
  KillSequence();
  _rotating = false;
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (!_settings.ragdollDeath) co_return;
  // Looked up after the wait, so a ragdoll or enemy destroyed in that frame is seen as null.
  RagdollController* ragdoll = _ragdollController.Get();
  Units::IUnit* enemy = _enemy.Get();
  if (ragdoll == nullptr || enemy == nullptr) co_return;
  const auto moveDirection = attackData->GetAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>();
  const glm::vec3 direction = moveDirection ? NormalizedOrZero(moveDirection->Value()) : RandomForwardDirection();
  const glm::vec3 point = enemy->UnitObject().GetTransform().Position() + _settings.hitPos;
  ragdoll->Hit(point, direction, _settings.ragdollForce).Forget();
}

void EnemyHitImpactController::KillSequence() {
  if (_currentSequence) _currentSequence->Kill();
  _currentSequence = nullptr;
}

// Ends a flinch rather than switching the component off; the constraint weights are already back
// at 0 by then.
void EnemyHitImpactController::Disable() {
  _rotating = false;
  if (Engine::Transform* source = _rotationSource.Get()) source->SetLocalRotation(kIdentity);
}

// Only authored values are listed; the running strength, forward force and death flag start afresh
// in each enabled period. The keys are the content's names and can differ from the members, as
// _hitDuration does from hitDurationSeconds.
void EnemyHitImpactController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_enemy", _enemy);
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_ragdollController", _ragdollController);
  archive.Field("_rotationSource", _rotationSource);
  archive.Field("_rotationConstraints", _rotationConstraints);
  archive.Field("_ragdollDeath", _settings.ragdollDeath);
  archive.Field("_maxSideForce", _settings.maxSideForce);
  archive.Field("_hitDuration", _settings.hitDurationSeconds);
  archive.Field("_returnDuration", _settings.returnDurationSeconds);
  archive.Field("_maxForwardForce", _settings.maxForwardForce);
  archive.Field("_randomForwardForcePerHit", _settings.randomForwardForcePerHit);
  archive.Field("_impactStrength", _settings.impactStrength);
  archive.Field("_attackImpactStrength", _settings.attackImpactStrength);
  archive.Field("_ragdollForce", _settings.ragdollForce);
  archive.Field("_hitPos", _settings.hitPos);
}

}  // namespace Implementations::Combat
