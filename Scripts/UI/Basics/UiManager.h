#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::Assets {
class AssetsManager;
}  // namespace Implementations::Assets

namespace Implementations::UI {

class UiConfig;
class UiContainer;
class UiElement;

/// Shows UI elements by their exact class on numbered layers and hides them;
/// there is no screen stack. Each layer is a `UiContainer` that registers
/// itself while enabled; an element counts as shown exactly while a
/// registered container holds it. A single-instance class reuses its shown
/// instance (moving it to the asked layer); otherwise each show takes an
/// instance from the asset service's pool. Elements of subclasses never match
/// a class. Main thread only.
class UiManager : public IUiManager, public Engine::IInitializable {
 public:
  /// The layer used when none is given.
  static constexpr int kDefaultLayer = 5;

  void Construct(std::shared_ptr<UiConfig> uiConfig, std::shared_ptr<Assets::AssetsManager> assetsManager);
  /// Does nothing: the containers register themselves.
  void Initialize() override {}

  /// Shows an element of exactly `elementClass` on the container of `layer`;
  /// completes with it. A class without parameters or whose asset cannot be
  /// served completes with none (logged); with no container registered the
  /// show fails after the instance was obtained.
  Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index elementClass,
                                                                         int layer) override;
  using IUiManager::ShowUiElement;
  /// The same in a given container; one that is gone or not registered completes with none at once.
  Engine::Task<Engine::ComponentHandle<UiElement>> ShowUiElementIn(UiContainer& container,
                                                                   std::type_index elementClass);
  /// Hides a shown element; a gone one is ignored.
  void HideUiElement(Engine::ComponentHandle<Engine::Component> element) override;
  /// Hides every element of every registered container.
  void HideAllUiElements();
  /// Hides every element of one registered container (an unregistered one: nothing).
  void HideAllUiElements(UiContainer& container);
  /// Hides, in every registered container, the elements of exactly `elementClass`.
  void HideAllUiElements(std::type_index elementClass);
  /// The first shown element of exactly `elementClass` (containers in registration order), or null.
  UiElement* GetUiElement(std::type_index elementClass) const;
  bool ContainsUiElement(std::type_index elementClass) const { return GetUiElement(elementClass) != nullptr; }
  /// The first registered container of `layer`, else the first registered one;
  /// throws `std::logic_error` when none is registered.
  UiContainer& GetUiContainer(int layer) const;

  /// Called by the containers themselves; a gone or already registered container is ignored.
  void RegisterUiContainer(UiContainer& container);
  void UnregisterUiContainer(UiContainer& container);
  /// The registered containers, in registration order.
  std::vector<UiContainer*> Containers() const;

  /// Typed forms: T is the class looked up and returned.
  template <class T>
  T* GetUiElement() const {
    return dynamic_cast<T*>(GetUiElement(typeid(T)));
  }
  template <class T>
  void HideAllUiElements() {
    HideAllUiElements(std::type_index(typeid(T)));
  }

 private:
  Engine::Task<Engine::ComponentHandle<UiElement>> Show(std::type_index elementClass, int layer,
                                                        Engine::ComponentHandle<UiContainer> container);
  bool IsRegistered(const UiContainer& container) const;

  std::shared_ptr<UiConfig> _uiConfig;
  std::shared_ptr<Assets::AssetsManager> _assetsManager;
  std::vector<Engine::ComponentHandle<UiContainer>> _uiContainers;
};

}  // namespace Implementations::UI
