/*
 * Turns clicks on enemies into one selection and passes it on to the enemy's attributes, its
 * combat target, the screen marker and the player's controllers. Interactions register here, their
 * clicks run Select, and unregistering the selected enemy clears it. The data manager delivers the
 * marker controller and the player, which may arrive late, so Select checks each collaborator
 * before using it.
 */
#include "Input/Specifics/EnemySelectionController.h"

#include <algorithm>

#include "Combat/Specifics/Controllers/SimpleTargetController.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Game/Basics/Constants.h"
#include "Gameplay/Specifics/Player/PlayerCombatController.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Input/Specifics/CustomMarkerController.h"
#include "Input/Specifics/SelectInteraction.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"

namespace Implementations::Input {

namespace {

// The enemy's own attribute names its target; without one, the target on its own object.
Combat::CombatTarget* OwnCombatTarget(Fundamentals::IAttributable& enemy) {
  // An attribute that is present decides alone: if its value is empty or no CombatTarget, the
  // result is null and the enemy's own object is not searched.
  if (const auto own = enemy.GetAttribute<Gameplay::ParametersTag, Combat::OwnCombatTargetAttribute>())
    return dynamic_cast<Combat::CombatTarget*>(own->Value().Get());
  auto* component = dynamic_cast<Engine::Component*>(&enemy);
  return component ? component->GetGameObject().GetComponent<Combat::CombatTarget>() : nullptr;
}

}  // namespace

void EnemySelectionController::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  _dataManager = dataManager;
  if (!dataManager) return;
  dataManager->SetData<EnemySelectionController>(kDataId, this);
  HandleMarkersReceiving(dataManager->GetData<CustomMarkerController>(
      CustomMarkerController::kDataId,
      Data::DataUpdateHandler<CustomMarkerController>(*this, &EnemySelectionController::HandleMarkersReceiving)));
  // Must be read before the player is received: HandlePlayerReceiving fills the same handle, and
  // afterwards an authored controller could not be told from a received one.
  _playerAuthored = _playerTargetController.IsValid();
  HandlePlayerReceiving(dataManager->GetData<Units::Unit>(
      Game::Constants::Player,
      Data::DataUpdateHandler<Units::Unit>(*this, &EnemySelectionController::HandlePlayerReceiving)));
}

void EnemySelectionController::HandlePlayerReceiving(Units::Unit* player) {
  // The combat controller is taken even when the target controller is authored, because the flag
  // protects only the latter. A null player leaves both handles as they are.
  if (player != nullptr)
    _playerCombatController = Engine::ComponentHandle<Gameplay::PlayerCombatController>(
        player->GetGameObject().GetComponentInChildren<Gameplay::PlayerCombatController>(true));
  if (_playerAuthored || player == nullptr) return;
  SetPlayerTargetController(player->GetGameObject().GetComponent<Combat::SimpleTargetController>());
}

void EnemySelectionController::HandleMarkersReceiving(CustomMarkerController* markers) {
  _markersController = Engine::ComponentHandle<CustomMarkerController>(markers);
}

void EnemySelectionController::SetPlayerTargetController(Combat::SimpleTargetController* controller) {
  _playerTargetController = Engine::ComponentHandle<Combat::SimpleTargetController>(controller);
}

void EnemySelectionController::Register(SelectInteraction& interaction) {
  // Without this, registering twice would run Select twice per click. If the interaction was
  // already registered and its enemy is selected, this also clears the selection.
  Unregister(interaction);  // one subscription per target
  // The callback captures this, so the subscription is also tied to this component's liveness.
  const auto token = interaction.OnClicked.Subscribe([this](Engine::Component* enemy) { Select(enemy); }, Liveness());
  _registrations.push_back({Engine::ComponentHandle<SelectInteraction>(&interaction), token});
}

void EnemySelectionController::Unregister(SelectInteraction& interaction) {
  auto found = std::find_if(_registrations.begin(), _registrations.end(),
                            [&](const Registration& r) { return r.interaction.Get() == &interaction; });
  // An interaction that was never registered ends here, which lets Register call this
  // unconditionally.
  if (found == _registrations.end()) return;
  interaction.OnClicked.Unsubscribe(found->token);
  _registrations.erase(found);
  // The null test matters when nothing is selected: an interaction without an attributable would
  // otherwise compare equal and send the player a needless clearing.
  if (_selectedTarget.Get() != nullptr && _selectedTarget.Get() == interaction.Attributable()) Select(nullptr);
}

// Undoes the previous selection completely before applying the new one. Tapping the selected enemy
// again therefore drops its priority to 0 and raises it back to kSelectedPriority, ending in the
// same state with the mark added anew.
void EnemySelectionController::Select(Engine::Component* enemy) {
  if (auto* previous = dynamic_cast<Fundamentals::IAttributable*>(_selectedTarget.Get())) {
    previous->RemoveAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
    // The previous priority is not restored: a deselected target goes to 0 whatever it had before.
    if (Combat::CombatTarget* target = OwnCombatTarget(*previous)) target->SetPriority(0);
  }
  // Stored before anyone is told, so code called from here on already sees the new enemy in
  // SelectedTarget.
  _selectedTarget = Engine::ComponentHandle<Engine::Component>(enemy);
  auto* selected = dynamic_cast<Fundamentals::IAttributable*>(enemy);
  if (selected == nullptr) {
    // Only the combat controller hears of a clearing; the return skips the marker and the target
    // controller.
    if (Gameplay::PlayerCombatController* player = _playerCombatController.Get()) player->SelectTarget(nullptr);
    return;
  }
  // Clears a mark that the enemy may carry although it was not the previous selection, so the add
  // below starts from none.
  selected->RemoveAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
  selected->AddAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>();
  Combat::CombatTarget* target = OwnCombatTarget(*selected);
  if (target != nullptr) target->SetPriority(kSelectedPriority);
  if (CustomMarkerController* markers = _markersController.Get()) {
    // The marker is matched by id, not by object: a MarkerTarget with the same id must be
    // registered for it to appear.
    const auto id = selected->GetAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
    markers->ActivateMarker(id ? id->Value() : std::string());
  }
  Combat::SimpleTargetController* controller = _playerTargetController.Get();
  // An enemy without a combat target leaves the target controller on its former target, while the
  // combat controller below still hears of the selection.
  if (controller && target) controller->SetTarget(target);
  if (Gameplay::PlayerCombatController* player = _playerCombatController.Get()) player->SelectTarget(selected);
  Engine::Log::Info("{}: selected {}, priority {}{}", kDataId, enemy->GetGameObject().Name(),
                    target ? target->Priority() : 0, controller && target ? ", the player's target" : "");
}

void EnemySelectionController::OnDestroy() {
  // Interactions can be destroyed before this component; their handles then read as null and there
  // is nothing to unsubscribe from.
  for (const Registration& r : _registrations)
    if (SelectInteraction* interaction = r.interaction.Get()) interaction->OnClicked.Unsubscribe(r.token);
  _registrations.clear();
  // The data manager may already be gone, in which case its subscriptions went with it.
  if (auto dataManager = _dataManager.lock()) {
    dataManager->UnsubscribeToDataUpdates<CustomMarkerController>(
        CustomMarkerController::kDataId,
        Data::DataUpdateHandler<CustomMarkerController>(*this, &EnemySelectionController::HandleMarkersReceiving));
    dataManager->UnsubscribeToDataUpdates<Units::Unit>(
        Game::Constants::Player,
        Data::DataUpdateHandler<Units::Unit>(*this, &EnemySelectionController::HandlePlayerReceiving));
  }
}

void EnemySelectionController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_playerTargetController", _playerTargetController);
}

}  // namespace Implementations::Input
