/*
 * Keeps a list of lured enemies and tops it up on a timer. A scan first drops held enemies that no
 * longer qualify, then fills the room left under the maximum from a query around the origin. The
 * lure itself is an attribute on the enemy; the list holds handles to the enemies so that
 * `Deactivate` can take the attribute off again.
 */
#include "Supports/Specifics/BurgerAggroController.h"

#include <algorithm>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Supports/Specifics/Detail/AggroCandidates.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;

void BurgerAggroController::OnEnable() {
  _isActive = false;
  // The attribute objects are kept, not their values, which are read at scan time: a new value set
  // on the same object counts from the next scan. A missing attribute counts as zero there.
  if (const Fundamentals::IAttributable* container = Attributable()) {
    _aggroDurationAttribute = container->GetAttribute<CharacteristicsTag, Combat::AggroDurationAttribute>();
    _aggroRadiusAttribute = container->GetAttribute<CharacteristicsTag, Combat::AggroRadiusAttribute>();
    _maxAggroAmountAttribute = container->GetAttribute<CharacteristicsTag, Combat::MaxAggroAmountAttribute>();
  }
}

void BurgerAggroController::OnDisable() {
  // A burger pooled before its countdown ended (a hit, the level's end) lets go of
  // its enemies here, so none keeps a recycled burger as its target.
  if (!_combatTargets.empty()) Deactivate();
  _isActive = false;
}

void BurgerAggroController::Update() {
  if (!_isActive) return;
  if (_scanWatch.Check(_scanRate)) {
    _scanWatch.Reset();
    ValidateTargets();
    const int maximum = _maxAggroAmountAttribute ? _maxAggroAmountAttribute->Value() : 0;
    // With a maximum of 3 and one enemy still held, two places are open. Validation has to come
    // first so that dropped enemies free their places in this same scan. A maximum below the held
    // count gives a negative amount, and no search is made.
    const int amount = maximum - static_cast<int>(_combatTargets.size());
    if (amount >= 1) FindTargets(amount);
  }
  _scanWatch.Tick(Engine::Time::DeltaTime());
}

void BurgerAggroController::Deactivate() {
  _isActive = false;
  // Copied and cleared before an enemy is touched, so code that reacts to the attribute changes
  // finds the list empty and cannot disturb the loop.
  const std::vector<Engine::ComponentHandle<Engine::Component>> held = _combatTargets;
  _combatTargets.clear();
  for (const auto& handle : held) {
    auto* target = dynamic_cast<Combat::ICombatTarget*>(handle.Get());
    Fundamentals::IAttributable* enemy = target ? target->Attributable() : nullptr;
    // An enemy that is gone or no longer carries the effect is passed over, so its attack is not
    // stopped either.
    if (enemy == nullptr || !enemy->ContainAttribute<EffectsTag, Combat::BurgerAggroTargetEffectAttribute>()) continue;
    enemy->RemoveAttribute<EffectsTag, Combat::BurgerAggroTargetEffectAttribute>();
    if (enemy->ContainAttribute<EffectsTag, Combat::AttackEffectAttribute>())
      enemy->AddAttribute<EffectsTag, Combat::StopAttackAttribute>();
  }
}

void BurgerAggroController::ValidateTargets() {
  // Goes from the back so that an erase moves only handles already tested.
  for (std::size_t index = _combatTargets.size(); index-- > 0;) {
    if (!Detail::IsHeldByBurger(dynamic_cast<Combat::ICombatTarget*>(_combatTargets[index].Get())))
      _combatTargets.erase(_combatTargets.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void BurgerAggroController::FindTargets(int amount) {
  const float radius = _aggroRadiusAttribute ? _aggroRadiusAttribute->Value() : 0.0f;
  const float duration = _aggroDurationAttribute ? _aggroDurationAttribute->Value() : 0.0f;
  const Combat::TargetList candidates = Detail::FindAggroCandidates(Origin(), radius, _detectionMask, false);
  // Both bounds are tested on each pass because `amount` can grow inside the loop. With an amount
  // of 2 and candidates A, A, B, the second A raises it to 3, so B at index 2 is still lured and
  // two different enemies are added.
  for (int index = 0; index < amount && index < static_cast<int>(candidates.size()); ++index) {
    Combat::ICombatTarget* candidate = candidates[static_cast<std::size_t>(index)];
    Fundamentals::IAttributable* enemy = candidate->Attributable();
    auto effect = std::make_shared<Combat::BurgerAggroTargetEffectAttribute>();
    effect->SetValue(Combat::AggroTarget{_ownTarget, duration});
    enemy->AddAttribute<EffectsTag, Combat::BurgerAggroTargetEffectAttribute>(nullptr, effect);
    const Engine::ComponentHandle<Engine::Component> handle(Detail::AsComponent(candidate));
    if (std::find(_combatTargets.begin(), _combatTargets.end(), handle) != _combatTargets.end())
      ++amount;  // the same enemy found through a second collider: consider one more
    else
      _combatTargets.push_back(handle);
  }
}

std::vector<Combat::ICombatTarget*> BurgerAggroController::Held() const {
  std::vector<Combat::ICombatTarget*> held;
  // A handle that no longer yields a combat target is left out, so the result can be shorter than
  // the list until the next validation.
  for (const auto& handle : _combatTargets)
    if (auto* target = dynamic_cast<Combat::ICombatTarget*>(handle.Get())) held.push_back(target);
  return held;
}

Fundamentals::IAttributable* BurgerAggroController::Attributable() const {
  // The handle is typed as a plain component, so the interface is reached by a cast; an empty
  // handle or a component without that interface gives null.
  return dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
}

Engine::Transform& BurgerAggroController::Origin() const {
  Engine::Transform* origin = _transform.Get();
  // Without a usable `_transform`, the scan is centred on the controller's own object.
  return origin ? *origin : GetGameObject().GetTransform();
}

void BurgerAggroController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_ownTarget", _ownTarget);
  archive.Field("_transform", _transform);
  archive.Field("_detectionMask", _detectionMask);
  archive.Field("_scanRate", _scanRate);
}

}  // namespace Implementations::Supports
