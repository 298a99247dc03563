#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Vocabulary/Interfaces/IUnit.h"

namespace Implementations::Status {
class AttributesController;
class OperationInfo;
class StatusesController;
}  // namespace Implementations::Status

namespace Implementations::Units {

/// Every character of a run (the player's, enemies, bosses, turrets, supports):
/// a pooled attribute container spawned from a unit definition. Each instance
/// gets a new `ParametersTag` `UniqueIdAttribute` once, when it is created; a
/// reuse from the pool keeps it. While enabled it watches its own container for
/// the death marker; when disabled it hands itself back to its pool. Other features
/// reach it through `IUnit`; published as data under `Unit`, it is also found under `IUnit`.
class Unit : public Fundamentals::AttributableSceneObject, public IUnit {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.Unit, Game";
  using RegisteredBases = Engine::BasesOf<Unit, Fundamentals::AttributableSceneObject>;
  /// The interface the data registry also publishes the unit under.
  using DataInterface = IUnit;

  /// Raised with the unit when a `DeathAttribute` is added under its `EffectsTag`.
  Engine::Event<Unit&> OnDead;

  /// Copies a definition onto the unit: under every tag except `StaticsTag` and
  /// `DynamicsTag`, an attribute the unit already holds (same class) takes the
  /// definition's values; a missing one is added as a copy. Values, minimums and
  /// maximums are copied, so a reused unit starts from the definition again.
  /// Then the attributes controller captures its stacks' bases.
  void ApplyDataAttributes(const Fundamentals::IAttributable& unitData);
  /// Applies a status by id through the unit's statuses controller; the origin may be null.
  void ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin) override;
  /// Hands a lasting operation to the unit's attributes controller.
  void ApplyOperationInfo(const Status::OperationInfo& operation);

  /// The unit's attributes controller, or null when none is set or it was destroyed.
  Status::AttributesController* GetAttributesController() const;

  /// Sets the authored controllers, components of the unit's object.
  void SetControllers(Status::AttributesController* attributesController, Status::StatusesController* statusesController);

  Fundamentals::IAttributable& AsAttributable() override { return *this; }
  Engine::GameObject& UnitObject() const override { return GetGameObject(); }
  /// Subscribes to `OnDead`.
  Engine::SubscriptionToken SubscribeDead(std::function<void()> handler, std::function<bool()> isAlive = {}) override;
  void UnsubscribeDead(Engine::SubscriptionToken token) override { OnDead.Unsubscribe(token); }
  /// Raises `OnReleased`, as every pooled scene object does.
  void Release() override { AttributableSceneObject::Release(); }

  /// Regenerates the instance's unique id; a template without one logs an error naming the object.
  void Awake() override;
  void OnEnable() override;
  /// Stops watching for the death marker and releases the unit to its pool.
  void OnDisable() override;

  /// Reads or writes "_attributes", "_attributesController" and "_statusesController".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Status::AttributesController> _attributesController;
  Engine::ComponentHandle<Status::StatusesController> _statusesController;
  Engine::SubscriptionToken _addedToken;
};

}  // namespace Implementations::Units
