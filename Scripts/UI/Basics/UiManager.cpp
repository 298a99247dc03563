/*
 * Shows an element by looking up its parameters, reusing a shown instance or awaiting one from the
 * assets manager, and then adding it to a container; hiding detaches it again. Both public ways to
 * show end in the private `Show`, with or without a given container. The list of container handles
 * is the shared state: lookups, hiding and the reuse test all read it, so an element is found only
 * while its container is registered. `Construct` has to run first, since without an assets manager
 * no new instance can be obtained.
 */
#include "UI/Basics/UiManager.h"

#include <algorithm>
#include <stdexcept>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "UI/Basics/UiConfig.h"
#include "UI/Specifics/UiContainer.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::UI {
namespace {

std::string ClassName(std::type_index type) {
  const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type);
  // An unregistered class falls back to its runtime type name, which may be mangled; this text is
  // used only in log messages.
  return info != nullptr ? std::string(info->ClassName()) : type.name();
}

}  // namespace

void UiManager::Construct(std::shared_ptr<UiConfig> uiConfig, std::shared_ptr<Assets::AssetsManager> assetsManager) {
  _uiConfig = std::move(uiConfig);
  _assetsManager = std::move(assetsManager);
}

Engine::Task<Engine::ComponentHandle<Engine::Component>> UiManager::ShowUiElement(std::type_index elementClass,
                                                                                  int layer) {
  const Engine::ComponentHandle<UiElement> shown = co_await Show(elementClass, layer, {});
  co_return Engine::ComponentHandle<Engine::Component>(shown.Get());
}

Engine::Task<Engine::ComponentHandle<UiElement>> UiManager::ShowUiElementIn(UiContainer& container,
                                                                            std::type_index elementClass) {
  // Tested before the lookup and the load, so a refused container costs no asset instance.
  if (container.IsDestroyed() || !IsRegistered(container)) co_return Engine::ComponentHandle<UiElement>();
  co_return co_await Show(elementClass, kDefaultLayer, Engine::ComponentHandle<UiContainer>(&container));
}

Engine::Task<Engine::ComponentHandle<UiElement>> UiManager::Show(std::type_index elementClass, int layer,
                                                                 Engine::ComponentHandle<UiContainer> container) {
  const UiElementParameters parameters =
      _uiConfig ? _uiConfig->GetUiElementParameters(elementClass) : UiElementParameters{};
  // The single-instance test is made now: two shows started before the first completes both get an instance.
  Engine::ComponentHandle<UiElement> element;
  if (parameters.IsSingleton()) element = Engine::ComponentHandle<UiElement>(GetUiElement(elementClass));
  // True for a class that is not single-instance and for a single-instance class with nothing
  // shown. A reused element skips the asset request and is only added to the target below.
  if (element.Get() == nullptr) {
    // A missing configuration also ends here, because the default record used in its place has no
    // contract.
    if (!parameters.GetContract() || !_assetsManager) {
      Engine::Log::Error("Cannot show the UI element '{}': the UI configuration has no asset for it",
                         ClassName(elementClass));
      co_return Engine::ComponentHandle<UiElement>();
    }
    element = co_await _assetsManager->GetAsset<UiElement>(parameters.GetContract());
    if (element.Get() == nullptr) {
      Engine::Log::Error("Cannot show the UI element '{}': its asset gave no UI element", ClassName(elementClass));
      co_return Engine::ComponentHandle<UiElement>();
    }
  }
  // Resolved only after the wait, since containers can go while the asset loads. A given container
  // that is gone by then yields null, and the element goes to the container chosen for `layer`,
  // which is `kDefaultLayer` for calls from `ShowUiElementIn`.
  UiContainer* target = container.Get();
  if (target == nullptr) target = &GetUiContainer(layer);
  target->AddElement(*element.Get());
  co_return element;
}

void UiManager::HideUiElement(Engine::ComponentHandle<Engine::Component> element) {
  // The cast turns a component that is not a `UiElement` into null, so it is ignored like an empty
  // handle.
  if (auto* shown = dynamic_cast<UiElement*>(element.Get()); shown != nullptr && !shown->IsDestroyed())
    shown->SetContainer(nullptr);
}

void UiManager::HideAllUiElements() {
  // Read the list again after each container: hiding may change it.
  for (std::size_t i = 0; i < _uiContainers.size(); ++i)
    if (UiContainer* container = _uiContainers[i].Get()) container->HideAllElements();
}

void UiManager::HideAllUiElements(UiContainer& container) {
  if (!container.IsDestroyed() && IsRegistered(container)) container.HideAllElements();
}

void UiManager::HideAllUiElements(std::type_index elementClass) {
  for (UiContainer* container : Containers()) container->HideAllElements(elementClass);
}

UiElement* UiManager::GetUiElement(std::type_index elementClass) const {
  for (const UiContainer* container : Containers())
    if (UiElement* element = container->GetElement(elementClass)) return element;
  return nullptr;
}

UiContainer& UiManager::GetUiContainer(int layer) const {
  const std::vector<UiContainer*> containers = Containers();
  if (containers.empty()) throw std::logic_error("No UI container is registered: put one per layer in a loaded scene");
  const auto found = std::find_if(containers.begin(), containers.end(),
                                  [&](const UiContainer* c) { return c->LayerOrder() == layer; });
  // With containers registered for layers 0 and 5 in that order, asking for 5 gives the second,
  // while asking for 7 gives the first.
  return found != containers.end() ? **found : *containers.front();
}

void UiManager::RegisterUiContainer(UiContainer& container) {
  // Refusing duplicates keeps one entry per container, so its position in the registration order
  // is that of its first registration.
  if (container.IsDestroyed() || IsRegistered(container)) return;
  _uiContainers.emplace_back(&container);
}

void UiManager::UnregisterUiContainer(UiContainer& container) {
  const Engine::ComponentHandle<UiContainer> handle(&container);
  std::erase(_uiContainers, handle);
}

std::vector<UiContainer*> UiManager::Containers() const {
  std::vector<UiContainer*> containers;
  // Handles that no longer resolve are left out of the result but stay in `_uiContainers`.
  for (const auto& handle : _uiContainers)
    if (UiContainer* container = handle.Get()) containers.push_back(container);
  return containers;
}

bool UiManager::IsRegistered(const UiContainer& container) const {
  // The cast only serves to build a handle for comparison; the container is not changed through
  // it.
  const Engine::ComponentHandle<UiContainer> handle(const_cast<UiContainer*>(&container));
  return std::find(_uiContainers.begin(), _uiContainers.end(), handle) != _uiContainers.end();
}

}  // namespace Implementations::UI
