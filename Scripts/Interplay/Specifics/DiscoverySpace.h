#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Interplay/Specifics/InterplayObject.h"

namespace Engine {
class Resolver;
class Transform;
}  // namespace Engine
namespace Implementations::Animations {
class AnimationsController;
}
namespace Implementations::Items {
class ItemsReceiver;
}

namespace Implementations::Interplay {

/// A spot in the world that the player pays items into. It becomes available when
/// "_availableCondition" holds and active when "_activateCondition" holds (each condition is
/// the authored instance, injected and started once the space is made), or when the
/// animation state "_availableStateName" / "_activeStateName" finishes its entry (then
/// without an event or parameter). Each state is shown by a boolean animation parameter
/// ("_availableKey", "_activateKey"). Nothing is saved: the conditions decide at each start.
/// Content: "_collectionPoint", "_itemsReceiver", "_animationsController", the two
/// conditions, keys and state names.
class DiscoverySpace : public Engine::Registered<DiscoverySpace, InterplayObject>,
                       public Engine::Injectable<DiscoverySpace> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.DiscoverySpace, Game";

  Engine::Event<DiscoverySpace&> OnBecomeAvailable;
  Engine::Event<DiscoverySpace&> OnBecomeActive;

  ~DiscoverySpace() override;

  /// Injects both conditions, then starts the available one and the activate one.
  void Construct(Engine::Resolver& resolver);

  Engine::Transform* CollectionPoint() const;
  Items::ItemsReceiver* ItemsReceiver() const;
  const std::shared_ptr<Conditions::Condition>& AvailableCondition() const { return _availableCondition; }
  const std::shared_ptr<Conditions::Condition>& ActivateCondition() const { return _activateCondition; }
  bool IsAvailable() const { return _isAvailable; }
  bool IsActive() const { return _isActive; }

  /// A change of state sets its animation parameter; becoming true raises its event.
  virtual void SetAvailable(bool value);
  virtual void SetActive(bool value);

  void Setup(Engine::ComponentHandle<Engine::Transform> collectionPoint,
             Engine::ComponentHandle<Items::ItemsReceiver> receiver,
             std::shared_ptr<Conditions::Condition> availableCondition,
             std::shared_ptr<Conditions::Condition> activateCondition);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  virtual void HandleAnimationFinished(const std::string& stateId);

 private:
  void Unsubscribe();

  Engine::ComponentHandle<Engine::Transform> _collectionPoint;
  Engine::ComponentHandle<Items::ItemsReceiver> _itemsReceiver;
  Engine::ComponentHandle<Animations::AnimationsController> _animationsController;
  std::shared_ptr<Conditions::Condition> _availableCondition;
  std::shared_ptr<Conditions::Condition> _activateCondition;
  std::string _availableKey;
  std::string _activateKey;
  std::string _availableStateName;
  std::string _activeStateName;
  bool _isAvailable = false;
  bool _isActive = false;
  Engine::SubscriptionToken _availableToken;
  Engine::SubscriptionToken _activateToken;
  Engine::SubscriptionToken _animationToken;
};

}  // namespace Implementations::Interplay
