/*
 * Reading resolves the type name to a class once; Execute shows an element of that class and keeps
 * its handle, and Release uses the handle to hide it.
 */
#include "Gameplay/Specifics/Behaviours/LoadUIElementBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::Gameplay {

Engine::Task<bool> LoadUIElementBehaviour::Execute(Engine::CancellationToken) {
  // typeid(void) means that no class has been resolved, as in a step that was never read from an
  // archive; there is nothing to show then.
  if (!_uiManager || _elementClass == typeid(void)) co_return true;
  _element = co_await _uiManager->ShowUiElement(_elementClass, _layer);
  if (!_element.IsValid()) Engine::Log::Warning("The UI element {} could not be shown on layer {}", _type, _layer);
  co_return true;
}

void LoadUIElementBehaviour::Release() {
  if (_uiManager && _element.IsValid()) _uiManager->HideUiElement(_element);
  // Clearing the handle makes a second Release do nothing.
  _element = {};
}

void LoadUIElementBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_type", _type);
  archive.Field("_layer", _layer);
  // Writing needs only the two fields; the class is looked up on reading alone.
  if (!archive.IsReading()) return;
  const Engine::TypeRegistry& registry = archive.Registry();
  const Engine::TypeInfo* info = registry.Find(_type);
  const Engine::TypeInfo* element = registry.Find<UI::UiElement>();
  if (!info || !element || !registry.IsA(*info, *element))
    archive.Fail("expected \"_type\" to name a registered UI element class, found \"" + _type + "\"");
  _elementClass = info->type;
}

}  // namespace Implementations::Gameplay
