/*
 * Finds, keeps and drops a unit's combat target, which is stored in the attribute slot handled by
 * the base class. Update validates the held target, then searches at the scan interval. Two
 * attribute events act between frames: the target's death marker and, if enabled, the last attack
 * on the unit. Target changes go through SetTarget or ResetTarget, which keep the death
 * subscription in step with the slot. After a death, a cancellable wait may hold back the timed
 * search.
 */
#include "Combat/Specifics/Controllers/CombatTargetController.h"

#include <glm/geometric.hpp>

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

// The reaction flag is read only here, so changing it on an enabled controller takes effect at the
// next enable. The slot may already hold a target, hence the subscription before any search.
void CombatTargetController::OnEnable() {
  SimpleTargetController::OnEnable();
  SubscribeToTarget();
  if (_reactToAttacker) {
    if (const Fundamentals::IAttributable* unit = Attributable()) {
      if (auto lastAttack = unit->GetAttribute<Gameplay::VariablesTag, LastAttackAttribute>()) {
        _watchedAttack = lastAttack;
        _attackToken = lastAttack->OnValueChanged.Subscribe(
            [this](const std::shared_ptr<Fundamentals::AttributableContainer>& attack) { HandleAttack(attack); },
            Liveness());
      }
    }
  }
  FindAfterPhysicsStep().Forget();
}

void CombatTargetController::OnDisable() {
  UnsubscribeFromTarget();
  if (auto lastAttack = _watchedAttack.lock()) lastAttack->OnValueChanged.Unsubscribe(_attackToken);
  _watchedAttack.reset();
  _attackToken = {};
  ResetTarget();
  SimpleTargetController::OnDisable();
}

Engine::Task<> CombatTargetController::FindAfterPhysicsStep() {
  co_await Engine::NextFrame(Engine::FramePhase::FixedStep, DisableCancellationToken());
  _delayBeforeFindActive = false;
  FindTarget();
}

void CombatTargetController::Update() {
  // With scanning off, a held target is still dropped when it dies, but no range check or search
  // runs and the watch stands still.
  if (!_scan) {
    if (Target()) ValidateTargetExistance();
    return;
  }
  if (Target() && !_keepTargetOutRange) ValidateTargetDistance();
  if (Target()) ValidateTargetExistance();
  // The watch keeps ticking while a kept target or the wait after a death blocks this branch, so a
  // search is due as soon as the block ends.
  if ((!_keepTargetUntilDie || !Target()) && _scanWatch.Check(_scanRate) && !_delayBeforeFindActive) {
    _scanWatch.Reset();
    FindTarget();
  }
  _scanWatch.Tick(Engine::Time::DeltaTime());
}

// Measures to the target's edge: with a detection radius of 10 and a target radius of 1, a centre
// 10.8 away counts as 9.8 and stays, while one 11.5 away counts as 10.5 and is dropped.
void CombatTargetController::ValidateTargetDistance() {
  const ICombatTarget* target = Target();
  if (target == nullptr || target->Transform() == nullptr) return;
  const float distance =
      glm::distance(target->Transform()->Position(), GetGameObject().GetTransform().Position()) - target->Radius();
  if (distance > _detectionRadius) ResetTarget();
}

ICombatTarget* CombatTargetController::SearchVisible(bool ignorePriority) const {
  return TargetProvider::GetVisibleTarget(Origin(), OwnTarget(), _detectionRadius, _detectionMask, _obstaclesMask,
                                          ignorePriority, _ignoreAttributes);
}

// A held target is compared with the find only when priorities count. Otherwise the search result
// replaces it outright, and a null result clears it.
void CombatTargetController::FindTarget() {
  if (Target() && !_ignorePriority) {
    FindPrioritizedTarget();
    return;
  }
  if (_scan) SetTarget(SearchVisible(_ignorePriority));
}

float CombatTargetController::EdgeDistance(const ICombatTarget& target) const {
  return glm::distance(Origin().Position(), target.Transform()->Position()) - target.Radius();
}

void CombatTargetController::FindPrioritizedTarget() {
  ICombatTarget* held = Target();
  if (held == nullptr || held->Transform() == nullptr) return;
  const float heldDistance = EdgeDistance(*held);
  ICombatTarget* candidate = SearchVisible(false);
  if (candidate == nullptr) return;
  // Priority beats distance: a candidate of priority 2 at 8 m replaces a held one of priority 1 at
  // 3 m. The strict comparisons keep the held target on a full tie, so equal targets do not
  // alternate.
  if (held->Priority() < candidate->Priority() ||
      (held->Priority() == candidate->Priority() && EdgeDistance(*candidate) < heldDistance))
    SetTarget(candidate);
}

void CombatTargetController::SetTarget(ICombatTarget* target) {
  // Comes before the equality test, so setting the target already held also ends a pending wait;
  // clearing the target does not.
  if (target != nullptr && _delayCancellationTokenSource) _delayCancellationTokenSource->Cancel();
  if (target == Target()) return;
  // The order matters: ResetTarget drops the old subscription, and SubscribeToTarget reads the new
  // target from the slot and returns early while an old one is still watched.
  ResetTarget();
  StoreTarget(target);
  if (target != nullptr) SubscribeToTarget();
}

void CombatTargetController::ResetTarget() {
  UnsubscribeFromTarget();
  StoreTarget(nullptr);
}

void CombatTargetController::SubscribeToTarget() {
  ICombatTarget* target = Target();
  if (target == nullptr || _watchedTarget.IsValid()) return;
  Fundamentals::IAttributable* container = target->Attributable();
  if (container == nullptr) return;
  _watchedTarget = Engine::ComponentHandle<Engine::Component>(dynamic_cast<Engine::Component*>(target));
  _targetToken = container->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag,
             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        HandleTargetAttributeAdding(tag, attribute);
      },
      Liveness());
}

// Works from the watched target, not the slot, so it reaches the right container even if the slot
// has changed since.
void CombatTargetController::UnsubscribeFromTarget() {
  if (const auto* target = dynamic_cast<const ICombatTarget*>(_watchedTarget.Get())) {
    if (Fundamentals::IAttributable* container = target->Attributable())
      container->OnAttributeAdded.Unsubscribe(_targetToken);
  }
  _watchedTarget = {};
  _targetToken = {};
}

void CombatTargetController::HandleTargetAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                         const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (dynamic_cast<const Gameplay::EffectsTag*>(tag.get()) == nullptr) return;
  if (dynamic_cast<const DeathAttribute*>(attribute.get()) == nullptr) return;
  if (_isDebug) {
    const ICombatTarget* target = Target();
    const Engine::Transform* transform = target ? target->Transform() : nullptr;
    Engine::Log::Info("Target die " + (transform ? transform->GetGameObject().Name() : std::string("(gone)")));
  }
  ResetTarget();
  std::shared_ptr<DelayBeforeFindTargetAttribute> delay;
  if (const Fundamentals::IAttributable* unit = Attributable())
    delay = unit->GetAttribute<Gameplay::ParametersTag, DelayBeforeFindTargetAttribute>();
  if (!delay) {
    // Clearing the slot raises events, so a listener may already have set a new target.
    if (!Target()) FindTarget();
    return;
  }
  WaitThenFind(delay->Value()).Forget();
}

Engine::Task<> CombatTargetController::WaitThenFind(float delaySeconds) {
  // One wait at a time: an older one would end the newer one's pause early.
  if (_delayCancellationTokenSource) _delayCancellationTokenSource->Cancel();
  _delayCancellationTokenSource = std::make_unique<Engine::CancellationSource>();
  const Engine::CancellationToken own = _delayCancellationTokenSource->Token();
  // Either source ends the wait: a new target or a newer wait through the own token, disabling
  // through the linked one.
  const Engine::CancellationSource wait = Engine::CancellationSource::CreateLinked(own, DisableCancellationToken());
  _delayBeforeFindActive = true;
  bool cancelled = false;
  try {
    co_await Engine::Delay(delaySeconds, wait.Token());
  } catch (const Engine::OperationCanceled&) {
    cancelled = true;
  }
  _delayBeforeFindActive = false;
  // A wait of 1.5 s cut short by a target set at 0.4 s ends here without a search.
  if (cancelled || own.IsCancellationRequested()) co_return;
  if (!Target()) FindTarget();
}

void CombatTargetController::HandleAttack(const std::shared_ptr<Fundamentals::AttributableContainer>& attack) {
  if (!attack) return;
  const auto attacker = attack->GetAttribute<Fundamentals::DynamicsTag, AttackerAttribute>();
  // Only a unit without a target turns on its attacker. Range and sight are not tested here, so
  // while scanning the next Update drops an attacker beyond the radius unless out-of-range targets
  // are kept.
  if (!attacker || Target() != nullptr) return;
  if (auto* target = dynamic_cast<ICombatTarget*>(attacker->Value().Get())) SetTarget(target);
}

bool CombatTargetController::IsTapped(const ICombatTarget& target) const {
  const Fundamentals::IAttributable* container = target.Attributable();
  if (container == nullptr) return false;
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  const Engine::TypeInfo* marker = registry.Find(kTappedMarkerTypeName);
  // An unregistered marker type counts as not tapped, so switching scanning off then clears the
  // target.
  if (marker == nullptr) return false;
  for (const auto& effect : container->GetAttributes<Gameplay::EffectsTag, Fundamentals::IAttribute>()) {
    const Engine::TypeInfo* type = registry.FindOf(*effect);
    if (type && registry.IsA(*type, *marker)) return true;
  }
  return false;
}

void CombatTargetController::SetScan(bool scan) {
  const ICombatTarget* target = Target();
  if (!scan && target && !IsTapped(*target)) ResetTarget();
  _scan = scan;
}

void CombatTargetController::Serialize(Engine::JsonArchive& archive) {
  SimpleTargetController::Serialize(archive);
  archive.Field("_reactToAttacker", _reactToAttacker);
  archive.Field("_keepTargetOutRange", _keepTargetOutRange);
  archive.Field("_keepTargetUntilDie", _keepTargetUntilDie);
  archive.Field("_ignoreAttributes", _ignoreAttributes);
  archive.Field("_detectionRadius", _detectionRadius);
  archive.Field("_ignorePriority", _ignorePriority);
  archive.Field("_isDebug", _isDebug);
}

}  // namespace Implementations::Combat
