/*
 * Shows and hides elements by class, each a component on an object of its own that is switched
 * active or inactive. `_made` holds a handle to each component created, so that a class is reused,
 * while `_shown` records class, layer and handle of the current showings. A show finds or makes
 * the component, activates it and adds a record; a hide erases the record and deactivates the
 * object.
 */
#include "UI/Specifics/UiManagerStandIn.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace Implementations::UI {
namespace {

// Keeps what follows the last dot, so "Game.UI.Shop" gives "Shop"; a name without a dot stays
// whole. An unregistered type falls back to the implementation-defined std::type_index name.
std::string ClassName(std::type_index type) {
  if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) {
    const std::string_view name = info->ClassName();
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
  }
  return type.name();
}

}  // namespace

Engine::Component* UiManagerStandIn::FindOrMake(std::type_index elementClass, const std::string& name) {
  // Handles to destroyed components give null and are passed over, so such a class is made anew.
  for (const auto& made : _made)
    if (Engine::Component* element = made.Get(); element && std::type_index(typeid(*element)) == elementClass) return element;
  const Engine::ComponentFactory* factory = Engine::ComponentRegistry::Find(elementClass);
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  // The null result becomes an error log and an empty handle in ShowUiElement.
  if (factory == nullptr || factory->make == nullptr || scenes == nullptr) return nullptr;
  Engine::GameObject& object = scenes->CreateObject(Engine::ObjectDef{.name = name, .scene = &scenes->KeptScene()});
  Engine::Component& element = object.AddComponent(factory->make(), factory->callbacks);
  _made.push_back(element.Handle());
  return &element;
}

Engine::Task<Engine::ComponentHandle<Engine::Component>> UiManagerStandIn::ShowUiElement(std::type_index elementClass,
                                                                                        int layer) {
  const std::string name = ClassName(elementClass);
  Engine::Component* element = FindOrMake(elementClass, name);
  if (element == nullptr) {
    Engine::Log::Error("Cannot show the UI element '{}': register it as a component class first", name);
    co_return Engine::ComponentHandle<Engine::Component>();
  }
  element->GetGameObject().SetActive(true);
  const Engine::ComponentHandle<Engine::Component> handle = element->Handle();
  // A repeated show on the same layer adds no second record; the same class on another layer gets
  // its own record with the same component.
  if (!IsShown(elementClass, layer)) {
    _shown.push_back(ShownElement{elementClass, layer, handle});
    Engine::Log::Info("UI element '{}' shown on layer {}", name, layer);
  }
  co_return handle;
}

void UiManagerStandIn::HideUiElement(Engine::ComponentHandle<Engine::Component> element) {
  auto shown = std::find_if(_shown.begin(), _shown.end(), [&](const ShownElement& e) { return e.element == element; });
  if (shown == _shown.end()) return;
  // Name and layer are copied first, because the erase invalidates `shown` and the log line still
  // needs them.
  const std::string name = ClassName(shown->elementClass);
  const int layer = shown->layer;
  _shown.erase(shown);
  // A component already destroyed still loses its record; only the deactivation is skipped.
  if (Engine::Component* component = element.Get()) component->GetGameObject().SetActive(false);
  Engine::Log::Info("UI element '{}' hidden from layer {}", name, layer);
}

bool UiManagerStandIn::IsShown(std::type_index elementClass, int layer) const {
  return std::any_of(_shown.begin(), _shown.end(), [&](const ShownElement& e) {
    // A record whose element is gone does not count, so the next show adds a new one.
    return e.elementClass == elementClass && e.layer == layer && e.element.IsValid();
  });
}

}  // namespace Implementations::UI
