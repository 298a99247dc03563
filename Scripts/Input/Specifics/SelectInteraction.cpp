/*
 * Ties an enemy's tap target to the selection controller and turns accepted clicks into OnClicked.
 * Enabling registers it and subscribes to the container's added attributes; a death mark starts a
 * delayed withdrawal, and disabling undoes both the registration and the subscription.
 */
#include "Input/Specifics/SelectInteraction.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Input/Specifics/EnemySelectionController.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Input {

void SelectInteraction::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  if (dataManager)
    SetSelectionController(dataManager->GetData<EnemySelectionController>(EnemySelectionController::kDataId));
}

void SelectInteraction::SetSelectionController(EnemySelectionController* controller) {
  const bool enabled = IsActiveAndEnabled();
  if (EnemySelectionController* old = _selectionController.Get(); old != nullptr && enabled) old->Unregister(*this);
  _selectionController = Engine::ComponentHandle<EnemySelectionController>(controller);
  if (controller != nullptr && enabled) controller->Register(*this);
}

void SelectInteraction::PointerClick(const Engine::InputData& data) {
  Interactable::PointerClick(data);
  // The base class handles the click first; a target that does not accept input then stays silent
  // to OnClicked listeners.
  if (!Accepts()) return;
  OnClicked.Raise(_attributable.Get());
}

void SelectInteraction::OnEnable() {
  if (EnemySelectionController* controller = _selectionController.Get()) controller->Register(*this);
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  if (unit == nullptr) return;
  // Remembers which container was subscribed to, because SetAttributable may replace _attributable
  // before OnDisable has to unsubscribe.
  _watched = _attributable;
  _addedToken = unit->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag,
             const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        // Both the tag and the attribute must match; a DeathAttribute added under another tag is
        // ignored.
        if (dynamic_cast<const Gameplay::EffectsTag*>(tag.get()) == nullptr) return;
        if (dynamic_cast<const Combat::DeathAttribute*>(attribute.get()) == nullptr) return;
        UnregisterNextFrame(DisableCancellationToken()).Forget();
      },
      Liveness());
}

void SelectInteraction::OnDisable() {
  Interactable::OnDisable();
  if (auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_watched.Get()))
    unit->OnAttributeAdded.Unsubscribe(_addedToken);
  _watched = {};
  _addedToken = {};
  // After a death this can be the second withdrawal, following UnregisterNextFrame, so Unregister
  // has to accept a target that has already left.
  if (EnemySelectionController* controller = _selectionController.Get()) controller->Unregister(*this);
}

Engine::Task<> SelectInteraction::UnregisterNextFrame(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // The controller is looked up after the wait, not before it, since the handle may have changed
  // or emptied in the meantime.
  if (EnemySelectionController* controller = _selectionController.Get()) controller->Unregister(*this);
}

void SelectInteraction::Serialize(Engine::JsonArchive& archive) {
  Interactable::Serialize(archive);
  archive.Field("_attributable", _attributable);
}

}  // namespace Implementations::Input
