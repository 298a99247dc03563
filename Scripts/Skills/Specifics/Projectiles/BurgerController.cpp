/*
 * Runs a landed decoy that ends in one of two ways: the timer started by Activate or a hit
 * reported by the damage receiver. Both paths meet in Explode, where _exploded lets just the first
 * one through. The base class detects the landing and owns the token that cancels the timer, so
 * the enable and disable overrides must keep calling it.
 */
#include "Skills/Specifics/Projectiles/BurgerController.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Supports/Specifics/BurgerAggroController.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

namespace {

// The handle stores a plain component, so an empty handle or a component of another type yields
// null, which callers must test.
Supports::BurgerAggroController* AggroOf(const Engine::ComponentHandle<Engine::Component>& handle) {
  return dynamic_cast<Supports::BurgerAggroController*>(handle.Get());
}

}  // namespace

void BurgerController::SetAggroController(Supports::BurgerAggroController* controller) {
  _burgerAggroController = Engine::ComponentHandle<Engine::Component>(controller);
}

void BurgerController::Awake() {
  Combat::Projectile* projectile = OwnProjectile();
  const auto uniqueId =
      projectile ? projectile->GetAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>() : nullptr;
  if (uniqueId) uniqueId->RegenerateValue();
  else
    Engine::Log::Warning("{}: the burger has no UniqueIdAttribute under ParametersTag, so the target marker cannot "
                         "follow it",
                         GetGameObject().Name());
}

void BurgerController::ShowSelectInteraction(bool shown) {
  if (Engine::Component* interaction = _selectInteraction.Get()) interaction->GetGameObject().SetActive(shown);
}

void BurgerController::OnEnable() {
  LandingController::OnEnable();
  // Pooled objects are enabled again after use; with the flag still set, Explode would return at
  // once on the next throw.
  _exploded = false;
  if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get()))
    _damageToken = receiver->OnDamageReceived().Subscribe([this](const auto&) { Explode(); });
}

void BurgerController::OnDisable() {
  if (auto* receiver = dynamic_cast<Combat::IDamageReceiver*>(_damageReceiver.Get()))
    receiver->OnDamageReceived().Unsubscribe(_damageToken);
  _damageToken = {};
  ShowSelectInteraction(false);
  LandingController::OnDisable();
}

void BurgerController::Activate() {
  ShowSelectInteraction(true);
  if (Supports::BurgerAggroController* aggro = AggroOf(_burgerAggroController)) aggro->Activate();
  // The projectile is not null here, because its own event led to this call. A missing attribute
  // means a zero delay.
  const auto duration = OwnProjectile()->GetAttribute<Equipments::CharacteristicsTag, Combat::AggroDurationAttribute>();
  ExplodeLater(duration ? duration->Value() : 0.0f, LandingToken()).Forget();
}

Engine::Task<> BurgerController::ExplodeLater(float delaySeconds, Engine::CancellationToken token) {
  co_await Engine::Delay(delaySeconds, token);
  // A hit does not cancel this wait. With a duration of 5 and a hit after 2 seconds, the timer
  // still ends at 5 and Explode then does nothing.
  if (!token.IsCancellationRequested()) Explode();
}

void BurgerController::Explode() {
  if (_exploded) return;
  // Set before the marker is added, so a hit raised while the marker is being handled stops at the
  // guard.
  _exploded = true;
  AddExplosionAttribute();
  if (Supports::BurgerAggroController* aggro = AggroOf(_burgerAggroController)) aggro->Deactivate();
}

void BurgerController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_burgerAggroController", _burgerAggroController);
  archive.Field("_damageReceiver", _damageReceiver);
  archive.Field("_selectInteraction", _selectInteraction);
}

}  // namespace Implementations::Skills
