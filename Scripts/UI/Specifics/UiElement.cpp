/*
 * Moves an element between a container that shows it and a shared parent that hides it.
 * SetContainer stores the container, reparents the object, switches it on or off and raises the
 * change event last, so handlers see the new state. The hide parent comes from the data manager,
 * at construction or when it is published later.
 */
#include "UI/Specifics/UiElement.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/UiContainer.h"

namespace Implementations::UI {
namespace {

constexpr const char* kHideParentId = "UI Hidden";

}  // namespace

void UiElement::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  _dataManager = dataManager;
  if (!dataManager) return;
  // The value returned now and later updates go through the same method, so `_hideParent` is set
  // the same way in both cases.
  HideParentPublished(dataManager->GetData<Engine::Transform>(
      kHideParentId, Data::DataUpdateHandler<Engine::Transform>(*this, &UiElement::HideParentPublished)));
}

void UiElement::HideParentPublished(Engine::Transform* transform) {
  _hideParent = Engine::ComponentHandle<Engine::Transform>(transform);
}

UiContainer* UiElement::Container() const { return _container.Get(); }

void UiElement::SetContainer(UiContainer* container) {
  _container = Engine::ComponentHandle<UiContainer>(container);
  Engine::GameObject& object = GetGameObject();
  if (container != nullptr && !container->IsDestroyed()) {
    object.GetTransform().SetParent(&container->GetTransform(), false);
    if (!object.ActiveInHierarchy()) object.SetActive(true);
  } else {
    object.GetTransform().SetParent(_hideParent.Get(), false);
    // If the hide parent is itself inactive, the move alone has taken the element out of the
    // active hierarchy and its own active flag is left as it was.
    if (object.ActiveInHierarchy()) object.SetActive(false);
  }
  OnContainerChanged.Raise(*this);
}

void UiElement::Release() { _onReleased.Raise(*this); }

void UiElement::OnDisable() {
  Interactable::OnDisable();
  if (_autoRelease) _onReleased.Raise(*this);
}

void UiElement::OnDestroy() {
  // The lock fails once the registry has ended, and then there is nothing to unsubscribe from.
  if (const std::shared_ptr<Data::DataManager> dataManager = _dataManager.lock())
    dataManager->UnsubscribeToDataUpdates<Engine::Transform>(
        kHideParentId, Data::DataUpdateHandler<Engine::Transform>(*this, &UiElement::HideParentPublished));
}

void UiElement::Serialize(Engine::JsonArchive& archive) {
  Interactable::Serialize(archive);
  archive.Field("_autoRelease", _autoRelease);
}

}  // namespace Implementations::UI
