/*
 * Keeps this object's registration with the marker controller in step with its enabled state. The
 * controller may arrive before or after enabling: OnEnable registers with one already set, and
 * SetMarkersController registers at once when already enabled.
 */
#include "Input/Specifics/MarkerTarget.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Input/Specifics/CustomMarkerController.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Input {

void MarkerTarget::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  if (dataManager) SetMarkersController(dataManager->GetData<CustomMarkerController>(CustomMarkerController::kDataId));
}

void MarkerTarget::SetMarkersController(CustomMarkerController* controller) {
  const bool enabled = IsActiveAndEnabled();
  // Only an enabled target is registered, so a disabled one has nothing to withdraw. The old
  // handle must be used before it is overwritten; a null controller just withdraws.
  if (CustomMarkerController* old = _markersController.Get(); old != nullptr && enabled) old->UnregisterMarker(*this);
  _markersController = Engine::ComponentHandle<CustomMarkerController>(controller);
  if (controller != nullptr && enabled) controller->RegisterMarker(*this);
}

std::string MarkerTarget::Id() const {
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  // A missing container, one that is not IAttributable, and a missing attribute all end in an
  // empty id.
  const auto id = unit ? unit->GetAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>() : nullptr;
  return id ? id->Value() : std::string();
}

void MarkerTarget::OnEnable() {
  if (CustomMarkerController* controller = _markersController.Get()) controller->RegisterMarker(*this);
}

void MarkerTarget::OnDisable() {
  if (CustomMarkerController* controller = _markersController.Get()) controller->UnregisterMarker(*this);
}

void MarkerTarget::Serialize(Engine::JsonArchive& archive) { archive.Field("_attributable", _attributable); }

}  // namespace Implementations::Input
