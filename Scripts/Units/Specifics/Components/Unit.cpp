/*
 * Prepares a pooled unit for play and turns a death marker in its own container into the `OnDead`
 * event. Definition values are copied in first and the attributes controller is initialised from
 * them; statuses and operations are then passed on to the two controllers. Both controllers are
 * held by handle and looked up on each call, so a missing one leads to a logged warning instead of
 * a crash. The death watch lasts from `OnEnable` to `OnDisable`, which ends by releasing the unit.
 */
#include "Units/Specifics/Components/Unit.h"

#include <utility>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/DataAttributeCopy.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Status/Basics/OperationInfo.h"
#include "Status/Specifics/AttributesController.h"
#include "Status/Specifics/StatusesController.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

using Fundamentals::IAttribute;
using Fundamentals::ITag;

Status::AttributesController* Unit::GetAttributesController() const { return _attributesController.Get(); }

void Unit::SetControllers(Status::AttributesController* attributesController,
                          Status::StatusesController* statusesController) {
  _attributesController = Engine::ComponentHandle<Status::AttributesController>(attributesController);
  _statusesController = Engine::ComponentHandle<Status::StatusesController>(statusesController);
}

// The order matters: `Initialize` captures the stacks' bases from the attributes as they stand, so
// the definition must already be copied in. Without a controller the copy still happens and only
// the capture is skipped.
void Unit::ApplyDataAttributes(const Fundamentals::IAttributable& unitData) {
  Fundamentals::CopyDataAttributes(unitData, *this);
  if (Status::AttributesController* controller = _attributesController.Get())
    controller->Initialize();
  else
    Engine::Log::Warning("{}: the unit has no attributes controller; its stacks keep their old bases. Set "
                         "\"_attributesController\" in its template",
                         GetGameObject().Name());
}

void Unit::ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin) {
  if (Status::StatusesController* controller = _statusesController.Get())
    controller->ApplyStatus(statusId, attributesOrigin);
  else
    Engine::Log::Warning("{}: status \"{}\" not applied, the unit has no statuses controller; set "
                         "\"_statusesController\" in its template",
                         GetGameObject().Name(), statusId);
}

void Unit::ApplyOperationInfo(const Status::OperationInfo& operation) {
  if (Status::AttributesController* controller = _attributesController.Get())
    controller->AddOperationInfo(operation);
  else
    Engine::Log::Warning("{}: operation \"{}\" not applied, the unit has no attributes controller; set "
                         "\"_attributesController\" in its template",
                         GetGameObject().Name(), operation.Id());
}

// Wraps the handler to drop the `Unit&` that `OnDead` passes, so callers working through `IUnit`
// need not know this class. The token belongs to `OnDead` and goes back through `UnsubscribeDead`.
Engine::SubscriptionToken Unit::SubscribeDead(std::function<void()> handler, std::function<bool()> isAlive) {
  return OnDead.Subscribe([handler = std::move(handler)](Unit&) { handler(); }, std::move(isAlive));
}

void Unit::Serialize(Engine::JsonArchive& archive) {
  AttributableSceneObject::Serialize(archive);
  archive.Field("_attributesController", _attributesController);
  archive.Field("_statusesController", _statusesController);
}

void Unit::Awake() {
  // Awake runs once per object, so a unit taken from its pool again keeps its id.
  if (const auto uniqueId = GetAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>()) {
    // Instances made from one template would otherwise share the id stored in it.
    uniqueId->RegenerateValue();
    return;
  }
  Engine::Log::Error("{}: the unit template has no UniqueIdAttribute under ParametersTag, so its instances share no "
                     "identity; add one to the template's \"_attributes\"",
                     GetGameObject().Name());
}

void Unit::OnEnable() {
  _addedToken = OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
        // Both tests must pass: a `DeathAttribute` under another tag, or another attribute under
        // `EffectsTag`, does not raise the event.
        if (tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() && Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
          OnDead.Raise(*this);
      },
      Liveness());
}

// Drops the subscription before releasing, so the next `OnEnable` adds the only watch and one
// death is not reported twice. The token is cleared because it no longer names a live
// subscription.
void Unit::OnDisable() {
  OnAttributeAdded.Unsubscribe(_addedToken);
  _addedToken = {};
  Release();
}

}  // namespace Implementations::Units
