/*
 * Spreads taunts over a limited set of slots and keeps each slot in step with the effect on its
 * enemy. Two paths fill slots: a change of the combat target, handled at once through the
 * subscription, and the timed scan in Update. A scan first releases slots whose taunt has ended,
 * then counts the free ones, then looks for enemies. The attributes cached in OnEnable supply the
 * limits, and a missing one reads as zero.
 */
#include "Supports/Specifics/FootballAggroController.h"

#include <algorithm>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Supports/Specifics/Detail/AggroCandidates.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;
using TargetHandle = Engine::ComponentHandle<Engine::Component>;

namespace {

// The enemy must have a container, which both callers check first. Each call makes its own effect
// object, so enemies do not share a duration.
void Taunt(Combat::ICombatTarget& enemy, const TargetHandle& source, float durationSeconds) {
  auto effect = std::make_shared<Combat::FootballAggroTargetEffectAttribute>();
  effect->SetValue(Combat::AggroTarget{source, durationSeconds});
  enemy.Attributable()->AddAttribute<EffectsTag, Combat::FootballAggroTargetEffectAttribute>(nullptr, effect);
}

}  // namespace

void FootballAggroController::OnEnable() {
  if (const Fundamentals::IAttributable* container = Attributable()) {
    _combatTargetAttribute = container->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
    _aggroDurationAttribute = container->GetAttribute<CharacteristicsTag, Combat::AggroDurationAttribute>();
    _aggroRadiusAttribute = container->GetAttribute<CharacteristicsTag, Combat::AggroRadiusAttribute>();
    _maxAggroAmountAttribute = container->GetAttribute<CharacteristicsTag, Combat::MaxAggroAmountAttribute>();
    _aggroCooldownAttribute = container->GetAttribute<CharacteristicsTag, Combat::AggroCooldownAttribute>();
  }
  if (_combatTargetAttribute) {
    _targetChangedToken = _combatTargetAttribute->OnValueChanged.Subscribe(
        [this](const TargetHandle& target) { OnTargetChangedHandler(target); });
  }
}

void FootballAggroController::OnDisable() {
  if (_combatTargetAttribute) _combatTargetAttribute->OnValueChanged.Unsubscribe(_targetChangedToken);
  _targetChangedToken = {};
}

void FootballAggroController::Update() {
  const int slots = _maxAggroAmountAttribute ? _maxAggroAmountAttribute->Value() : 0;
  // A changed slot count discards every slot, including held enemies and running cooldowns: going
  // from 2 to 3 gives three empty, rested slots. A negative count is clamped to an empty list.
  if (static_cast<int>(_aggroSlots.size()) != slots)
    _aggroSlots.assign(static_cast<std::size_t>(std::max(slots, 0)), AggroSlot{});
  if (_scanWatch.Check(_scanRate)) {
    _scanWatch.Reset();
    // Must come before the count: a slot released here with a cooldown above zero is resting and
    // must not be counted as free.
    ValidateTargets();
    int amount = 0;
    for (const AggroSlot& slot : _aggroSlots)
      if (slot.IsFree()) ++amount;
    if (amount >= 1) FindTargets(amount);
  }
  const float delta = Engine::Time::DeltaTime();
  // Runs after the scan, so a cooldown started in this frame already loses this frame's delta.
  for (AggroSlot& slot : _aggroSlots)
    if (slot.CooldownRemaining > 0.0f) slot.CooldownRemaining -= delta;
  _scanWatch.Tick(delta);
}

void FootballAggroController::ValidateTargets() {
  const float cooldown = _aggroCooldownAttribute ? _aggroCooldownAttribute->Value() : 0.0f;
  for (AggroSlot& slot : _aggroSlots) {
    // Holds compares handles and stays true for a destroyed enemy. The cast then yields null,
    // which counts as not held, so the slot is released as well.
    if (!slot.Holds() || Detail::IsHeldByFootball(dynamic_cast<Combat::ICombatTarget*>(slot.Target.Get()))) continue;
    slot.Target = TargetHandle();
    slot.CooldownRemaining = cooldown;
  }
}

void FootballAggroController::FindTargets(int amount) {
  const float radius = _aggroRadiusAttribute ? _aggroRadiusAttribute->Value() : 0.0f;
  const float duration = _aggroDurationAttribute ? _aggroDurationAttribute->Value() : 0.0f;
  Combat::TargetList candidates = Detail::FindAggroCandidates(Origin(), radius, _detectionMask, true);
  // The target is picked before the other taunts so that it gets a slot first and uses up one of
  // the places: with amount 2, one further enemy can be taunted.
  if (_combatTargetAttribute && !_combatTargetAttribute->HasTarget()) {
    const float farEdge = PatrolFarEdgeZ();
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      Combat::ICombatTarget* candidate = *it;
      // Candidates beyond the far edge are passed over as combat targets but stay in the list and
      // can still be taunted below.
      if (candidate->Transform() == nullptr || candidate->Transform()->Position().z > farEdge) continue;
      // Erasing invalidates the iterator, so the loop must end after this pick; the candidate
      // pointer was copied beforehand. Removal also keeps the new target from getting the timed
      // taunt below.
      candidates.erase(it);
      --amount;
      // Runs OnTargetChangedHandler at once: the new target is taunted and slotted.
      _combatTargetAttribute->SetValue(TargetHandle(Detail::AsComponent(candidate)));
      break;
    }
  }
  // Collected after the target pick, because the handler may just have filled a slot. The pointers
  // stay valid since nothing in this method resizes the slot list.
  std::vector<AggroSlot*> freeSlots;
  for (AggroSlot& slot : _aggroSlots)
    if (slot.IsFree()) freeSlots.push_back(&slot);
  std::size_t nextFree = 0;
  for (int index = 0; index < amount && index < static_cast<int>(candidates.size()); ++index) {
    Combat::ICombatTarget* candidate = candidates[static_cast<std::size_t>(index)];
    if (candidate->Attributable() == nullptr) continue;
    Taunt(*candidate, _ownTarget, duration);
    const TargetHandle handle(Detail::AsComponent(candidate));
    if (SlotOf(handle) != nullptr) {
      // An enemy that already has a slot takes no free one, so the limit moves on by one: with
      // amount 1 and the first candidate already slotted, amount becomes 2 and the second is tried
      // too.
      ++amount;
    } else if (nextFree < freeSlots.size()) {
      freeSlots[nextFree++]->Target = handle;
    }
  }
}

void FootballAggroController::OnTargetChangedHandler(const TargetHandle& targetHandle) {
  auto* target = dynamic_cast<Combat::ICombatTarget*>(targetHandle.Get());
  // Losing the target changes no slot here; the next validation decides whether the old enemy is
  // still held.
  if (target == nullptr || target->Attributable() == nullptr) return;
  if (Detail::IsImmuneToAggro(*target)) return;
  // Comes before the slot lookup, so an enemy that a scan taunted for a limited time is also given
  // the -1 duration once it becomes her target.
  Taunt(*target, _ownTarget, -1.0f);
  if (SlotOf(targetHandle) != nullptr) return;
  for (AggroSlot& slot : _aggroSlots) {
    if (!slot.IsFree()) continue;
    slot.Target = targetHandle;
    return;
  }
  // With no free slot, the first one not resting gives up its enemy. Given slot 0 holding A with
  // no cooldown and slot 1 empty with 1.5 seconds left, A loses its taunt and slot 0 takes the new
  // target. If all slots are resting, the target is taunted without a slot.
  for (AggroSlot& slot : _aggroSlots) {
    if (slot.CooldownRemaining > 0.0f) continue;
    if (auto* evicted = dynamic_cast<Combat::ICombatTarget*>(slot.Target.Get()))
      if (Fundamentals::IAttributable* enemy = evicted->Attributable())
        enemy->RemoveAttribute<EffectsTag, Combat::FootballAggroTargetEffectAttribute>();
    slot.Target = targetHandle;
    return;
  }
}

void FootballAggroController::SetCombatController(FootballGirlCombatController* controller) {
  _combatController = TargetHandle(controller);
}

AggroSlot* FootballAggroController::SlotOf(const TargetHandle& target) {
  if (!target.IsValid()) return nullptr;
  for (AggroSlot& slot : _aggroSlots)
    if (slot.Holds() && slot.Target == target) return &slot;
  return nullptr;
}

float FootballAggroController::PatrolFarEdgeZ() const {
  // The patrol bounds are two-dimensional, and their y is compared with world z: a maximum of (6,
  // 12) accepts an enemy at z 11.5 and passes over one at 12.5. Without a controller the edge is
  // 0.
  if (const auto* controller = dynamic_cast<const FootballGirlCombatController*>(_combatController.Get()))
    return controller->MaxBoundsPatrol().y;
  return 0.0f;
}

Fundamentals::IAttributable* FootballAggroController::Attributable() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
}

Engine::Transform& FootballAggroController::Origin() const {
  Engine::Transform* origin = _transform.Get();
  // Without an assigned transform, scans are centred on this component's own object.
  return origin ? *origin : GetGameObject().GetTransform();
}

void FootballAggroController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_ownTarget", _ownTarget);
  archive.Field("_transform", _transform);
  archive.Field("_combatController", _combatController);
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_scanRate", _scanRate);
}

}  // namespace Implementations::Supports
