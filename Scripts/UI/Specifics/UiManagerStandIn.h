#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "UI/Basics/IUiManager.h"

namespace Implementations::UI {

/// Serves `IUiManager` until the UI framework exists: an element is a component
/// of its registered class on an object of the scene kept across loads, made
/// on first show and kept (inactive) while hidden. It draws nothing; it records
/// which element is shown on which layer and logs each show and hide.
class UiManagerStandIn : public IUiManager {
 public:
  struct ShownElement {
    std::type_index elementClass;
    int layer = 0;
    Engine::ComponentHandle<Engine::Component> element;
  };

  Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index elementClass, int layer) override;
  void HideUiElement(Engine::ComponentHandle<Engine::Component> element) override;
  using IUiManager::ShowUiElement;

  /// The elements shown now, in the order they were shown.
  const std::vector<ShownElement>& ShownElements() const { return _shown; }
  /// True while an element of the class is shown on the layer.
  bool IsShown(std::type_index elementClass, int layer) const;

 private:
  Engine::Component* FindOrMake(std::type_index elementClass, const std::string& name);

  std::vector<ShownElement> _shown;
  std::vector<Engine::ComponentHandle<Engine::Component>> _made;  // every element made, shown or hidden
};

}  // namespace Implementations::UI
