/*
 * Spreads one bound object over a list of child views.
 */
#include "UI/Specifics/Views/BaseDataContainer.h"

#include <stdexcept>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void BaseDataContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // Stored before the children are bound, so LastData already gives the new object during their
  // Initialize, and also after a missing child throws. Children listed before the missing one stay
  // bound.
  _lastData = data;
  for (const auto& handle : _views) {
    AbstractDataView* view = handle.Get();
    if (view == nullptr)
      throw std::runtime_error("The data container on \"" + GetGameObject().Name() + "\" has a missing child view");
    view->Initialize(data);
  }
}

void BaseDataContainer::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_views", _views);
}

}  // namespace Implementations::UI
