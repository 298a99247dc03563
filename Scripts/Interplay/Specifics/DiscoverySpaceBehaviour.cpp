/*
 * Runs the payment into a space as a chain of tasks. Interplay starts Pay, which waits for the
 * character to stand still, asks the receiver what it accepts and takes the items from the
 * provider in portions. Send loads an object for each portion, and Fly moves it and hands the
 * portion to the receiver on landing. Pay waits for Send but not for Fly, so several flights can
 * be in the air. The tasks span frames, so they hold handles and look their components up again
 * after waiting.
 */
#include "Interplay/Specifics/DiscoverySpaceBehaviour.h"

#include <glm/geometric.hpp>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Interplay/Basics/DiscoveryPaymentPlan.h"
#include "Interplay/Basics/ItemFlight.h"
#include "Interplay/Specifics/DiscoverySpace.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Components/ItemsProvider.h"
#include "Items/Specifics/Components/ItemsReceiver.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Interplay {

void DiscoverySpaceBehaviour::Construct(std::shared_ptr<Items::ItemsManager> itemsManager,
                                        std::shared_ptr<Assets::AssetsManager> assetsManager) {
  _itemsManager = std::move(itemsManager);
  _assetsManager = std::move(assetsManager);
}

void DiscoverySpaceBehaviour::Setup(Engine::ComponentHandle<Fundamentals::AttributableSceneObject> unit,
                                    Engine::ComponentHandle<Items::ItemsProvider> provider, int moveCount,
                                    float moveTimeSeconds, float moveDelaySeconds) {
  _unit = unit;
  _itemsProvider = provider;
  _moveCount = moveCount;
  _moveTime = moveTimeSeconds;
  _moveDelay = moveDelaySeconds;
}

void DiscoverySpaceBehaviour::Interplay(IInterplayObject& object) {
  auto* space = dynamic_cast<DiscoverySpace*>(&object);
  if (space == nullptr) return;
  // Set before the checks below, so that coming back while a payment is still running lets that
  // same payment go on.
  _isActive = true;
  if (!space->IsAvailable() || space->IsActive() || _paying.contains(space)) return;
  // The task gets a handle rather than the pointer, as the space may be destroyed while it waits.
  Pay(Engine::ComponentHandle<DiscoverySpace>(space)).Forget();
}

// Nothing is cancelled here: Pay reads the flag before each portion, and portions already flying
// still land.
void DiscoverySpaceBehaviour::Break(IInterplayObject&) { _isActive = false; }

bool DiscoverySpaceBehaviour::IsMoving() const {
  const Fundamentals::AttributableSceneObject* unit = _unit.Get();
  // A missing unit, like a missing direction attribute, counts as standing still, so payment
  // starts without waiting.
  if (unit == nullptr) return false;
  const auto direction = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>();
  return direction && glm::length(direction->Value()) > 0.0f;
}

Engine::Task<> DiscoverySpaceBehaviour::Pay(Engine::ComponentHandle<DiscoverySpace> space) {
  const Engine::CancellationToken token = DestroyCancellationToken();
  // Only an identity for the set; it is not dereferenced, so it may be erased even after the space
  // is gone.
  const DiscoverySpace* key = space.Get();
  _paying.insert(key);
  // Erases the entry on every way out of the coroutine, early returns and exceptions included. An
  // entry left behind would block later payments to this space.
  struct Done {
    std::set<const DiscoverySpace*>& paying;
    const DiscoverySpace* key;
    ~Done() { paying.erase(key); }
  } done{_paying, key};
  // Leaving also ends the wait; otherwise a character walking away would keep the task waiting
  // until it stopped somewhere else.
  if (IsMoving()) co_await Engine::WaitUntil([this] { return !_isActive || !IsMoving(); }, token);
  if (!_isActive) co_return;
  DiscoverySpace* target = space.Get();
  Items::ItemsProvider* provider = _itemsProvider.Get();
  if (target == nullptr || provider == nullptr || target->ItemsReceiver() == nullptr) co_return;
  const auto accepted = target->ItemsReceiver()->GetReceivedItems(provider->GetProvidedItems());
  for (const auto& item : accepted) {
    const std::string itemId = item->DataId();
    const DiscoveryPaymentPlan plan = DiscoveryPaymentPlan::For(item->Amount(), _moveCount);
    const auto data = _itemsManager ? _itemsManager->GetItemData(itemId) : nullptr;
    // Checked before anything is taken: an item kind without this attribute stays with the
    // provider. If the attribute is there but its value is empty, Send hands the items over
    // without a flight.
    if (!data || !data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>()) continue;
    for (int step = 0; step < plan.stepCount; ++step) {
      // The previous step waited for an asset and a delay, in which the player may have left, the
      // space may have become active, or either component may have been destroyed.
      target = space.Get();
      provider = _itemsProvider.Get();
      if (!_isActive || target == nullptr || target->IsActive() || provider == nullptr) break;
      // The portion leaves the provider before its object exists, so from here on Send is
      // responsible for delivering it. A refusal ends the whole steps of this item.
      if (!provider->TryProvide(itemId, plan.stepAmount)) break;
      co_await Send(space, itemId, plan.stepAmount);
      co_await Engine::Delay(_moveDelay, token);
    }
    // An amount of 10 in 4 moves gives steps of 3: three whole steps, then 10 % 3 = 1. Taking
    // whole steps off the amount does not change this remainder. A step amount of 0 pays
    // everything at once and must not reach the modulo.
    const int rest = plan.stepAmount == 0 ? item->Amount() : item->Amount() % plan.stepAmount;
    provider = _itemsProvider.Get();
    if (_isActive && rest >= 1 && provider && space.Get() && provider->TryProvide(itemId, rest))
      co_await Send(space, itemId, rest);
  }
}

Engine::Task<> DiscoverySpaceBehaviour::Send(Engine::ComponentHandle<DiscoverySpace> space, std::string itemId, int amount) {
  const auto data = _itemsManager ? _itemsManager->GetItemData(itemId) : nullptr;
  const auto objectification =
      data ? data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>() : nullptr;
  Engine::ObjectHandle object;
  if (objectification && objectification->Value() && _assetsManager) {
    _assetsManager->EnqueueContract(objectification->Value());  // released at the next scene switch
    object = co_await _assetsManager->GetAsset<Engine::GameObject>(objectification->Value(), nullptr);
  }
  if (!object.IsValid()) {
    // The items have left the provider already: hand them over rather than lose them.
    Engine::Log::Warning("Discovery space: no object for \"{}\"; its {} reach the space without a flight", itemId, amount);
    if (DiscoverySpace* target = space.Get(); target && target->ItemsReceiver()) target->ItemsReceiver()->Receive(itemId, amount);
    co_return;
  }
  Fly(object, space, std::move(itemId), amount).Forget();
}

Engine::Task<> DiscoverySpaceBehaviour::Fly(Engine::ObjectHandle object, Engine::ComponentHandle<DiscoverySpace> space,
                                            std::string itemId, int amount) {
  // A copy of the shared counter, so the decrement at the end works even when the behaviour no
  // longer exists. After the first wait this function uses only its parameters and locals, and
  // must stay that way.
  const std::shared_ptr<int> flights = _flights;
  ++*flights;
  const Engine::Transform* init = _initPoint.Get();
  const glm::vec3 start = init ? init->Position() : GetGameObject().GetTransform().Position();
  DiscoverySpace* target = space.Get();
  // The end point is read once, so a flight does not follow a space that moves. Without a space,
  // start and end coincide and the flight arrives at its first step.
  const glm::vec3 end = target ? target->CollectionPoint()->Position() : start;
  ItemFlight flight(start, end, _moveTime, [curve = _animationCurve](float t) { return curve.Evaluate(t); });
  // The flight always lands, also when the behaviour is destroyed meanwhile.
  while (object.IsValid() && !flight.Arrived()) {
    object->GetTransform().SetPosition(flight.Step(Engine::Time::DeltaTime()));
    // The empty token is deliberate: the destroy token used in Pay would cut the flight short and
    // its items would not be delivered.
    co_await Engine::NextFrame(Engine::FramePhase::Update, Engine::CancellationToken());
  }
  // Reached also when the object vanished in mid-air, so the items still arrive as long as the
  // space and its receiver exist.
  if (DiscoverySpace* landed = space.Get(); landed && landed->ItemsReceiver()) {
    landed->ItemsReceiver()->Receive(itemId, amount);
    Engine::Log::Info("Discovery space '{}' received {} {}", landed->GetGameObject().Name(), amount, itemId);
  }
  // Hidden rather than destroyed: the queued contract releases its objects at the next scene switch.
  if (object.IsValid()) object->SetActive(false);
  --*flights;
}

void DiscoverySpaceBehaviour::Serialize(Engine::JsonArchive& archive) {
  InterplayBehaviour::Serialize(archive);
  archive.Field("_unit", _unit);
  archive.Field("_initPoint", _initPoint);
  archive.Field("_itemsProvider", _itemsProvider);
  archive.Field("_moveCount", _moveCount);
  archive.Field("_moveTime", _moveTime);
  archive.Field("_moveDelay", _moveDelay);
  archive.Field("_animationCurve", _animationCurve);
}

}  // namespace Implementations::Interplay
