/*
 * Turns two conditions and the entry of two animation states into the available and active flags
 * of a space. Construct injects and starts the conditions; OnEnable then takes over what already
 * holds and subscribes to what does not. Changes from conditions run through SetAvailable and
 * SetActive, which drive the animation parameters and events, while finished animations write the
 * flags directly. The subscriptions capture this space, so Unsubscribe runs on disabling and on
 * destruction.
 */
#include "Interplay/Specifics/DiscoverySpace.h"

#include "Animations/Specifics/AnimationsController.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Components/ItemsReceiver.h"

namespace Implementations::Interplay {

// A condition is shared and may outlive the space, so its callback must be gone before the space
// is.
DiscoverySpace::~DiscoverySpace() { Unsubscribe(); }

void DiscoverySpace::Setup(Engine::ComponentHandle<Engine::Transform> collectionPoint,
                           Engine::ComponentHandle<Items::ItemsReceiver> receiver,
                           std::shared_ptr<Conditions::Condition> availableCondition,
                           std::shared_ptr<Conditions::Condition> activateCondition) {
  _collectionPoint = collectionPoint;
  _itemsReceiver = receiver;
  _availableCondition = std::move(availableCondition);
  _activateCondition = std::move(activateCondition);
}

void DiscoverySpace::Construct(Engine::Resolver& resolver) {
  // Both conditions are injected before either is started, hence two loops. A null condition is
  // skipped.
  for (const auto& condition : {_availableCondition, _activateCondition})
    if (condition) Conditions::Condition::Inject(resolver, *condition);
  for (const auto& condition : {_availableCondition, _activateCondition})
    if (condition) condition->Initialize();
  // Enabled before the injection ran: take the states now.
  if (IsActiveAndEnabled()) {
    // The earlier OnEnable may have subscribed to conditions that were not yet initialized.
    // Subscribing again without this would overwrite the tokens and leave the first callbacks with
    // no way to remove them.
    Unsubscribe();
    OnEnable();
  }
}

// Falls back to the space's own transform, so callers such as the payment flight get a usable
// pointer without a check.
Engine::Transform* DiscoverySpace::CollectionPoint() const {
  Engine::Transform* point = _collectionPoint.Get();
  return point ? point : &GetGameObject().GetTransform();
}

Items::ItemsReceiver* DiscoverySpace::ItemsReceiver() const { return _itemsReceiver.Get(); }

void DiscoverySpace::OnEnable() {
  if (auto* animations = _animationsController.Get())
    _animationToken =
        animations->OnAnimationFinishEnter.Subscribe([this](const std::string& state) { HandleAnimationFinished(state); });
  // A condition counts when it was satisfied earlier or is satisfied now; one that has not been
  // initialized does not count yet.
  const auto holds = [](const Conditions::Condition& condition) {
    return condition.Initialized() && (condition.WasSatisfied() || condition.IsSatisfying());
  };
  if (_availableCondition && holds(*_availableCondition)) {
    SetAvailable(true);
  } else {
    // Without a condition the flag starts false at each enabling, and only an animation or a
    // direct call can set it.
    if (_availableCondition)
      _availableToken = _availableCondition->OnSatisfied.Subscribe([this](Conditions::Condition&) { SetAvailable(true); });
    SetAvailable(false);
  }
  if (_activateCondition && holds(*_activateCondition)) {
    SetActive(true);
  } else {
    if (_activateCondition)
      _activateToken = _activateCondition->OnSatisfied.Subscribe([this](Conditions::Condition&) { SetActive(true); });
    SetActive(false);
  }
}

void DiscoverySpace::OnDisable() { Unsubscribe(); }

void DiscoverySpace::Unsubscribe() {
  if (auto* animations = _animationsController.Get()) animations->OnAnimationFinishEnter.Unsubscribe(_animationToken);
  if (_availableCondition && _availableToken) _availableCondition->OnSatisfied.Unsubscribe(_availableToken);
  if (_activateCondition && _activateToken) _activateCondition->OnSatisfied.Unsubscribe(_activateToken);
  _animationToken = {};
  _availableToken = {};
  _activateToken = {};
}

void DiscoverySpace::SetAvailable(bool value) {
  // Repeated calls stop here, so the event is raised once per change to true. On a fresh space,
  // SetAvailable(false) changes nothing and writes no parameter.
  if (value == _isAvailable) return;
  _isAvailable = value;
  if (auto* animations = _animationsController.Get(); animations && !_availableKey.empty())
    animations->SetValue(_availableKey, value);
  if (value) OnBecomeAvailable.Raise(*this);
}

void DiscoverySpace::SetActive(bool value) {
  if (value == _isActive) return;
  _isActive = value;
  if (auto* animations = _animationsController.Get(); animations && !_activateKey.empty())
    animations->SetValue(_activateKey, value);
  if (value) OnBecomeActive.Raise(*this);
}

void DiscoverySpace::HandleAnimationFinished(const std::string& stateId) {
  // An empty state name means no animation sets this flag. Once set here, a later
  // SetAvailable(true) sees no change and stays silent.
  if (!_availableStateName.empty() && stateId == _availableStateName) _isAvailable = true;
  if (!_activeStateName.empty() && stateId == _activeStateName) _isActive = true;
}

void DiscoverySpace::Serialize(Engine::JsonArchive& archive) {
  InterplayObject::Serialize(archive);
  archive.Field("_collectionPoint", _collectionPoint);
  archive.Field("_itemsReceiver", _itemsReceiver);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_availableCondition", _availableCondition);
  archive.Field("_activateCondition", _activateCondition);
  archive.Field("_availableKey", _availableKey);
  archive.Field("_activateKey", _activateKey);
  archive.Field("_availableStateName", _availableStateName);
  archive.Field("_activeStateName", _activeStateName);
}

}  // namespace Implementations::Interplay
