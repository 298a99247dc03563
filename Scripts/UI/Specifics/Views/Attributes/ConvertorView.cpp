/*
 * Turns the bound object into another registered type and feeds the result to child views. A
 * conversion happens only once Construct has supplied the manager.
 */
#include "UI/Specifics/Views/Attributes/ConvertorView.h"

#include "Converters/Basics/ConvertorsManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::UI {

void ConvertorView::Construct(std::shared_ptr<Converters::ConvertorsManager> convertorsManager) {
  _convertorsManager = std::move(convertorsManager);
}

void ConvertorView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // Cleared first, so an unknown type, null data or an unset manager binds the children to null
  // instead of the previous result. LastData reports the converted object, not the one passed in.
  _lastData = nullptr;
  const Engine::TypeInfo* target = Engine::TypeRegistry::Instance().Find(std::string_view(_expectedType));
  if (target == nullptr) {
    Engine::Log::Error("The convertor view on \"{}\" names no known type \"{}\"", GetGameObject().Name(), _expectedType);
  } else if (data && _convertorsManager) {
    _lastData = _convertorsManager->Convert(data, target->type);
  }
  for (const auto& handle : _views)
    if (AbstractDataView* view = handle.Get()) view->Initialize(_lastData);
}

void ConvertorView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_expectedType", _expectedType);
  archive.Field("_views", _views);
}

}  // namespace Implementations::UI
