/*
 * Turns the mere presence of a data object into the active state of two lists of scene objects;
 * nothing inside the data is read.
 */
#include "UI/Specifics/Views/Attributes/ActivityView.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void ActivityView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // Null is a valid input: passing it puts both lists into their unbound state.
  const bool bound = data != nullptr;
  for (const auto& handle : _objectsToActivate)
    if (Engine::GameObject* object = handle.Get()) object->SetActive(bound);
  // Runs second, so an object in both lists ends up inactive while data is bound.
  for (const auto& handle : _objectsToDeactivate)
    if (Engine::GameObject* object = handle.Get()) object->SetActive(!bound);
}

void ActivityView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_objectsToActivate", _objectsToActivate);
  archive.Field("_objectsToDeactivate", _objectsToDeactivate);
}

}  // namespace Implementations::UI
