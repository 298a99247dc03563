/*
 * Shows the object of the option chosen for one place and swaps it when the choice changes. Setup
 * and OnEnable may come in either order; the subscription and the first display happen once the
 * object is both enabled and bound to its managers. Display then starts an asynchronous load, and
 * a request counter lets only the newest load replace the object shown.
 */
#include "Customizations/Specifics/CustomizationObject.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Customizations {

void CustomizationObject::Construct(Engine::Resolver& resolver) {
  // The shared pointers keep the managers alive while this object uses them. Setup alone stores
  // plain pointers, so a direct caller must keep both managers alive itself.
  _customizationsManagerHeld = resolver.TryResolve<CustomizationsManager>();
  _assetsManagerHeld = resolver.TryResolve<Assets::AssetsManager>();
  if (!_customizationsManagerHeld || !_assetsManagerHeld) {
    Engine::Log::Warning("CustomizationObject '{}': no customisations or assets manager in this scope; it shows nothing",
                         _customizationDataId);
    return;
  }
  Setup(*_customizationsManagerHeld, *_assetsManagerHeld);
}

void CustomizationObject::Setup(CustomizationsManager& customizationsManager, Assets::AssetsManager& assetsManager) {
  _customizationsManager = &customizationsManager;
  _assetsManager = &assetsManager;
  // Enabled before it was injected: show the stored choice now.
  if (IsActiveAndEnabled()) OnEnable();
}

void CustomizationObject::OnEnable() {
  // Makes repeated calls harmless: before Setup there is no manager to listen to, and a live token
  // means the object already listens, so no second handler is added.
  if (_customizationsManager == nullptr || _changedSubscription) return;
  _changedSubscription = _customizationsManager->OnCustomizationOptionChanged.Subscribe(
      [this](const std::string& id, const std::string&) {
        if (id == _customizationDataId) Display();
      });
  Display();
}

void CustomizationObject::OnDisable() {
  // The handler captures this object, so it must not stay subscribed once the object is disabled.
  if (_customizationsManager != nullptr && _changedSubscription)
    _customizationsManager->OnCustomizationOptionChanged.Unsubscribe(_changedSubscription);
  _changedSubscription = {};
}

void CustomizationObject::Display() {
  if (_customizationsManager == nullptr || _assetsManager == nullptr) return;
  auto option = _customizationsManager->GetCustomizationOptionData(_customizationDataId);
  if (!option) return;
  auto objectification = option->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>();
  if (!objectification || !objectification->Value()) {
    Engine::Log::Warning("Customisation '{}': option '{}' names no object to show; the shown one stays",
                         _customizationDataId, option->Id());
    return;
  }
  // Each display takes the next number: if option A starts as 1 and option B as 2 before A has
  // loaded, A resumes with 1 while _request is 2 and is dropped.
  DisplayAsync(objectification->Value(), ++_request).Forget();
}

Engine::Task<> CustomizationObject::DisplayAsync(std::shared_ptr<Fundamentals::ObjectificationAttribute::Contract> contract,
                                                 int request) {
  // Taken before the wait, because the component may be destroyed during the load. The token is a
  // local, so it can be tested afterwards before any member is touched.
  const Engine::CancellationToken destroyed = DestroyCancellationToken();
  Engine::GameObject* parent = _customizationViewContainer.Get();
  Engine::Transform* container = parent ? &parent->GetTransform() : &GetGameObject().GetTransform();
  const Engine::ObjectHandle shown = co_await _assetsManager->GetAsset<Engine::GameObject>(contract, container);
  if (destroyed.IsCancellationRequested()) co_return;
  if (!shown.IsValid()) {
    Engine::Log::Warning("Customisation '{}': its option's object could not be made; the shown one stays", _customizationDataId);
    co_return;
  }
  if (request != _request) {
    // A newer choice arrived while this one loaded.
    _assetsManager->RevokeAsset(contract);
    if (shown.IsValid()) shown->Destroy();
    co_return;
  }
  // The new object is ready: only now does the old one go, with its contract.
  if (Engine::GameObject* old = _customizationViewObject.Get()) old->SetActive(false);
  // An unchanged contract is kept, since the new object was just obtained with it.
  if (_customizationViewContract && _customizationViewContract != contract) _assetsManager->RevokeAsset(_customizationViewContract);
  if (Engine::GameObject* old = _customizationViewObject.Get(); old && _customizationViewObject != shown) old->Destroy();
  _customizationViewContract = std::move(contract);
  _customizationViewObject = shown;
}

void CustomizationObject::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_customizationDataId", _customizationDataId);
  archive.Field("_customizationViewContainer", _customizationViewContainer);
}

}  // namespace Implementations::Customizations
