/*
 * Hands the player's unit to the barricade's two combat components through one method, Bind.
 * Enabling asks the data manager for the unit and registers Bind for later updates in the same
 * call, so an answer available now and one published later take the same path. Disabling withdraws
 * that registration.
 */
#include "Gameplay/Specifics/Player/BarricadeOwnerBinder.h"

#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Game/Basics/Constants.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Gameplay {

void BarricadeOwnerBinder::OnEnable() {
  if (_dataManager == nullptr) {
    Engine::Log::Error("{}: the barricade binder has no registry; it must be injected before it is enabled",
                       GetGameObject().Name());
    return;
  }
  // Set only past the null test above, so OnDisable can use _dataManager without testing it again.
  _subscribed = true;
  Bind(_dataManager->GetData<Units::Unit>(
      Game::Constants::Player, Data::DataUpdateHandler<Units::Unit>(*this, &BarricadeOwnerBinder::Bind)));
}

void BarricadeOwnerBinder::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  _dataManager->UnsubscribeToDataUpdates<Units::Unit>(
      Game::Constants::Player, Data::DataUpdateHandler<Units::Unit>(*this, &BarricadeOwnerBinder::Bind));
}

void BarricadeOwnerBinder::SetCombatTarget(Combat::CombatTarget* target) {
  _combatTarget = Engine::ComponentHandle<Combat::CombatTarget>(target);
}

void BarricadeOwnerBinder::SetDamageReceiver(Combat::SimpleDamageReceiver* receiver) {
  _damageReceiver = Engine::ComponentHandle<Combat::SimpleDamageReceiver>(receiver);
}

void BarricadeOwnerBinder::Bind(Units::Unit* player) {
  // Null means no player is published yet; returning leaves any earlier binding in place.
  if (player == nullptr) return;
  // Each handle is resolved on its own, so a missing target does not keep the receiver from being
  // bound.
  if (Combat::CombatTarget* target = _combatTarget.Get()) target->SetAttributable(player);
  if (Combat::SimpleDamageReceiver* receiver = _damageReceiver.Get()) receiver->SetTarget(player);
}

void BarricadeOwnerBinder::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_combatTarget", _combatTarget);
  archive.Field("_damageReceiver", _damageReceiver);
}

}  // namespace Implementations::Gameplay
