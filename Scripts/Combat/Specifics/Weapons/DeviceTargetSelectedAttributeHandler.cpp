/*
 * Mirrors a selection marker into a status: while the marker sits on the container, the configured
 * status is meant to be applied to it. Adding and removing share one filter, IsSelection, and one
 * status id, so both sides react to the same marker and name the same status. The controller is
 * held as a generic component handle and cast back at each use.
 */
#include "Combat/Specifics/Weapons/DeviceTargetSelectedAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/StatusesController.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
// Null tags and attributes are rejected before they are dereferenced, so callers can pass on
// whatever the base handler was given.
bool IsSelection(const std::shared_ptr<Fundamentals::ITag>& tag,
                 const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() && attribute &&
         Fundamentals::IsInstance<TargetSelectedAttribute>(*attribute);
}
}  // namespace

void DeviceTargetSelectedAttributeHandler::Configure(Status::StatusesController* statusesController,
                                                     std::string statusId) {
  _statusesController = Engine::ComponentHandle<Engine::Component>(statusesController);
  _statusId = std::move(statusId);
}

void DeviceTargetSelectedAttributeHandler::HandleAttributeAdding(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!IsSelection(tag, attribute)) return;
  auto* statuses = dynamic_cast<Status::StatusesController*>(_statusesController.Get());
  // Covers an unset controller as well as a component of another type.
  if (statuses == nullptr) {
    Engine::Log::Warning("{}: a target-selected status needs \"_statusesController\"; \"{}\" is not applied",
                         GetGameObject().Name(), _statusId);
    return;
  }
  statuses->ApplyStatus(_statusId, GetAttributable());
}

void DeviceTargetSelectedAttributeHandler::HandleAttributeRemoving(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeRemoving(tag, attribute);
  if (!IsSelection(tag, attribute)) return;
  // Stays silent without a controller, since the add has already warned.
  if (auto* statuses = dynamic_cast<Status::StatusesController*>(_statusesController.Get()))
    statuses->RemoveStatus(_statusId);
}

void DeviceTargetSelectedAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_statusesController", _statusesController);
  archive.Field("_statusId", _statusId);
}

}  // namespace Implementations::Combat
