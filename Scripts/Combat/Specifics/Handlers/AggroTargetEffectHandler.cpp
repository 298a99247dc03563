/*
 * Runs one aggro on an enemy as a coroutine that an added effect starts and that disabling, or a
 * later effect, cancels. The cached target slot, the cancellation source, the remembered target
 * and the forced flag are shared by successive runs, so a cancelled run must leave them to whoever
 * cancelled it. Derived handlers decide which effect counts and how it is removed.
 */
#include "Combat/Specifics/Handlers/AggroTargetEffectHandler.h"

#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void AggroTargetEffectHandler::OnEnable() {
  AttributeHandler::OnEnable();
  _combatTargetAttribute.reset();
  TargetSlot();
}

void AggroTargetEffectHandler::OnDisable() {
  AttributeHandler::OnDisable();
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  _forced = false;
  if (Fundamentals::IAttributable* enemy = GetAttributable()) RemoveEffect(*enemy);
}

CombatTargetAttribute* AggroTargetEffectHandler::TargetSlot() {
  // Retried while the cache is empty, so a target attribute that arrives after enabling is still
  // found when an aggro starts.
  if (!_combatTargetAttribute) {
    if (const Fundamentals::IAttributable* enemy = GetAttributable())
      _combatTargetAttribute = enemy->GetAttribute<Gameplay::VariablesTag, CombatTargetAttribute>();
  }
  return _combatTargetAttribute.get();
}

void AggroTargetEffectHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                     const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (dynamic_cast<const Gameplay::EffectsTag*>(tag.get()) == nullptr || !attribute || !IsOwnEffect(*attribute)) return;
  if (auto effect = std::dynamic_pointer_cast<AggroTargetEffectAttribute>(attribute))
    ApplyAggro(std::move(effect)).Forget();
}

Engine::Task<> AggroTargetEffectHandler::ApplyAggro(std::shared_ptr<AggroTargetEffectAttribute> effect) {
  CombatTargetAttribute* slot = TargetSlot();
  if (slot == nullptr) co_return;
  // A new aggro takes over from a running one, which then writes nothing back.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
  const Engine::CancellationToken token = _cancellationTokenSource->Token();
  if (!_forced) _mainCombatTarget = slot->Value();  // the lure is never remembered as the enemy's own target
  _forced = true;
  const AggroTarget aggro = effect->Value();
  slot->SetValue(aggro.source);
  // The source and the flag stay set here, which lets a later aggro or a disable take over just as
  // it does from a timed run.
  if (aggro.durationSeconds < 0.0f) co_return;

  try {
    co_await Engine::Delay(aggro.durationSeconds, token);
    co_await Engine::WaitUntil(
        [this] {
          const Fundamentals::IAttributable* enemy = GetAttributable();
          return enemy == nullptr || !enemy->ContainAttribute<Gameplay::EffectsTag, AttackEffectAttribute>();
        },
        token);
  } catch (const Engine::OperationCanceled&) {
    // The flag, the source and the slot now belong to the newer run or to OnDisable, so nothing is
    // cleared here.
    co_return;
  }
  _forced = false;
  _cancellationTokenSource.reset();
  // Fetched again because the raw pointer from the start predates the waits, during which the
  // cached slot may have been reset.
  if (CombatTargetAttribute* current = TargetSlot()) current->SetValue(_mainCombatTarget);
  if (Fundamentals::IAttributable* enemy = GetAttributable()) {
    OnRestored(*enemy);
    RemoveEffect(*enemy);
  }
}

}  // namespace Implementations::Combat
