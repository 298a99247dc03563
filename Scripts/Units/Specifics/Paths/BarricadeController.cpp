/*
 * Brings together two things that may arrive in either order: the player and the enabling of this
 * component. `Construct` subscribes to player registrations and also handles the player already
 * present; whichever of `HandlePlayerReceiving` and `OnEnable` comes last writes the attribute.
 * `OnDestroy` ends the subscription.
 */
#include "Units/Specifics/Paths/BarricadeController.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Game/Basics/Constants.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void BarricadeController::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  _dataManager = dataManager;
  // Set even for a null manager, so the warning in `OnDestroy` is limited to controllers that went
  // through injection.
  _constructed = true;
  if (!dataManager) return;
  HandlePlayerReceiving(dataManager->GetData<Unit>(
      Game::Constants::Player, Data::DataUpdateHandler<Unit>(*this, &BarricadeController::HandlePlayerReceiving)));
}

void BarricadeController::HandlePlayerReceiving(Unit* player) {
  if (player == nullptr) return;  // a withdrawn player keeps its barricade
  _playerSeen = true;
  SetPlayer(player);
  // Calls `OnEnable` directly to publish on the new player; while disabled, the next enable does
  // it.
  if (IsActiveAndEnabled()) OnEnable();
}

void BarricadeController::OnDestroy() {
  // The handler is built from the same object and method as in `Construct`, so that it matches the
  // subscription. The weak pointer yields nothing once the manager is gone.
  if (auto dataManager = _dataManager.lock())
    dataManager->UnsubscribeToDataUpdates<Unit>(
        Game::Constants::Player, Data::DataUpdateHandler<Unit>(*this, &BarricadeController::HandlePlayerReceiving));
  if (_constructed && !_playerSeen)
    Engine::Log::Warning("{}: no player was ever registered under \"{}\" for the barricade", GetGameObject().Name(),
                         Game::Constants::Player);
}

void BarricadeController::SetBarricade(Engine::SplinePathComponent* barricade) {
  _barricade = Engine::ComponentHandle<Engine::SplinePathComponent>(barricade);
}

void BarricadeController::SetPlayer(Unit* player) { _player = Engine::ComponentHandle<Unit>(player); }

void BarricadeController::OnEnable() {
  Unit* player = _player.Get();
  // Normal when enabled before the player is registered.
  if (player == nullptr) return;
  Fundamentals::GetOrAddAttribute<Gameplay::ParametersTag, Combat::BarricadePathAttribute>(*player)->SetValue(_barricade);
}

void BarricadeController::Serialize(Engine::JsonArchive& archive) { archive.Field("_barricade", _barricade); }

}  // namespace Implementations::Units
