#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Curves/KeyframeCurve.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Interplay/Specifics/InterplayBehaviour.h"

namespace Engine {
class Transform;
}
namespace Implementations::Assets {
class AssetsManager;
}
namespace Implementations::Fundamentals {
class AttributableSceneObject;
}
namespace Implementations::Items {
class ItemsManager;
class ItemsProvider;
}  // namespace Implementations::Items

namespace Implementations::Interplay {

class DiscoverySpace;

/// The player's side of a discovery space: while the character stands inside an available,
/// not yet active space, it pays the items the space accepts out of "_itemsProvider" in
/// "_moveCount" steps (`DiscoveryPaymentPlan`), "_moveDelay" seconds of game time apart,
/// each step flying the item's object from "_initPoint" to the space along
/// "_animationCurve" for "_moveTime" seconds; the space's receiver takes the items when the
/// object arrives (the object is then hidden; its contract is released at the next scene
/// switch). Leaving the space stops the payment before its next step. One payment
/// runs per space: entering again while it runs only marks the player inside. An item whose
/// object cannot be made is handed to the receiver at once, so paid items are never lost.
/// Content: "_unit", "_initPoint", "_itemsProvider", "_moveCount", "_moveTime",
/// "_moveDelay", "_animationCurve"; items and assets managers are injected.
class DiscoverySpaceBehaviour : public Engine::Registered<DiscoverySpaceBehaviour, InterplayBehaviour>,
                                public Engine::Injectable<DiscoverySpaceBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.DiscoverySpaceBehaviour, Game";

  void Construct(std::shared_ptr<Items::ItemsManager> itemsManager, std::shared_ptr<Assets::AssetsManager> assetsManager);

  void Interplay(IInterplayObject& object) override;
  void Break(IInterplayObject& object) override;
  bool IsInside() const { return _isActive; }
  /// The flights still in the air.
  int FlightsInAir() const { return *_flights; }

  void Setup(Engine::ComponentHandle<Fundamentals::AttributableSceneObject> unit,
             Engine::ComponentHandle<Items::ItemsProvider> provider, int moveCount, float moveTimeSeconds,
             float moveDelaySeconds);
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Pay(Engine::ComponentHandle<DiscoverySpace> space);
  /// Makes the item's object and starts its flight (not waited for).
  Engine::Task<> Send(Engine::ComponentHandle<DiscoverySpace> space, std::string itemId, int amount);
  Engine::Task<> Fly(Engine::ObjectHandle object, Engine::ComponentHandle<DiscoverySpace> space, std::string itemId,
                     int amount);
  bool IsMoving() const;

  Engine::ComponentHandle<Fundamentals::AttributableSceneObject> _unit;
  Engine::ComponentHandle<Engine::Transform> _initPoint;
  Engine::ComponentHandle<Items::ItemsProvider> _itemsProvider;
  int _moveCount = 1;
  float _moveTime = 0.5f;   // seconds
  float _moveDelay = 0.1f;  // seconds
  Engine::KeyframeCurve _animationCurve = Engine::KeyframeCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  std::shared_ptr<Items::ItemsManager> _itemsManager;
  std::shared_ptr<Assets::AssetsManager> _assetsManager;
  bool _isActive = false;
  std::set<const DiscoverySpace*> _paying;
  std::shared_ptr<int> _flights = std::make_shared<int>(0);  // shared with flights that outlive the behaviour
};

}  // namespace Implementations::Interplay
