/*
 * Passes collected drops from the events manager to a data view, wrapped as item rewards. The
 * subscription lasts from OnEnable to OnDisable, and _subscribedTo marks whether one is held.
 */
#include "UnitViews/Specifics/DropReceivedEventHandler.h"

#include <memory>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Services/Rewards/Specifics/ItemReward.h"

namespace Implementations::UnitViews {

void DropReceivedEventHandler::OnEnable() {
  // Construct must have supplied the manager by now, or this enable subscribes to nothing. The
  // second test prevents a double subscription.
  if (_eventsManager == nullptr || _subscribedTo != nullptr) return;
  _eventsManager->Subscribe<Levels::DropReceivedEvent>(this, &DropReceivedEventHandler::DropReceivedHandler);
  _subscribedTo = _eventsManager;
}

void DropReceivedEventHandler::OnDisable() {
  if (_subscribedTo == nullptr) return;
  // Uses the manager that was subscribed to, which stays right if Construct has supplied another
  // one since.
  _subscribedTo->Unsubscribe<Levels::DropReceivedEvent>(this, &DropReceivedEventHandler::DropReceivedHandler);
  _subscribedTo = nullptr;
}

void DropReceivedEventHandler::DropReceivedHandler(Levels::DropReceivedEvent& event) {
  const Levels::GameplayDrop* drop = event.GetGameplayDrop();
  UI::AbstractDataView* view = _itemReceiveView.Get();
  if (drop == nullptr || view == nullptr) return;
  view->Initialize(std::make_shared<Rewards::ItemReward>(drop->ItemId(), drop->Amount()));
}

void DropReceivedEventHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemReceiveView", _itemReceiveView);
}

}  // namespace Implementations::UnitViews
