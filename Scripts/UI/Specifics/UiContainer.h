#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::UI {

class UiElement;
class UiManager;

/// One UI layer: its object (on a canvas of its own) is the parent of the
/// elements it shows. Registers with the UI manager while enabled; a disabled
/// container keeps its elements but is not searched. Content: "_layerOrder".
class UiContainer : public Engine::Registered<UiContainer, Engine::Component>, public Engine::Injectable<UiContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiContainer, Game";

  void Construct(std::shared_ptr<UiManager> uiManager);

  int LayerOrder() const { return _layerOrder; }
  void SetLayerOrder(int layer) { _layerOrder = layer; }

  /// Shows `element` here (the container it was in drops it); one already held stays as it is.
  void AddElement(UiElement& element);
  /// Stops holding `element`; one not held is ignored.
  void RemoveElement(UiElement& element);
  /// The first held element of exactly `elementClass`, or null.
  UiElement* GetElement(std::type_index elementClass) const;
  bool ContainsElement(std::type_index elementClass) const { return GetElement(elementClass) != nullptr; }
  /// Hides every held element, the last first.
  void HideAllElements();
  /// Hides every held element of exactly `elementClass`.
  void HideAllElements(std::type_index elementClass);
  /// The held elements, in the order they were added.
  std::vector<UiElement*> Elements() const;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Held {
    Engine::ComponentHandle<UiElement> element;
    Engine::SubscriptionToken token;
  };

  int _layerOrder = 5;
  std::shared_ptr<UiManager> _uiManager;
  std::vector<Held> _elements;
};

}  // namespace Implementations::UI
