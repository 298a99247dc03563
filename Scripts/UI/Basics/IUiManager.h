#pragma once

#include <typeindex>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::UI {

/// The layered UI manager as the scene flow uses it: show an element of a
/// class on a layer (higher layers cover lower ones), hide it again.
class IUiManager {
 public:
  virtual ~IUiManager() = default;

  /// Shows the element of `elementClass` on `layer`; completes once it is shown,
  /// with the element, or with an empty handle when it cannot be shown.
  virtual Engine::Task<Engine::ComponentHandle<Engine::Component>> ShowUiElement(std::type_index elementClass,
                                                                                 int layer) = 0;
  /// Hides a shown element; an element that is gone or not shown is ignored.
  virtual void HideUiElement(Engine::ComponentHandle<Engine::Component> element) = 0;

  /// Shows the element of class T on `layer`; completes with it once shown.
  template <class T>
  Engine::Task<Engine::ComponentHandle<T>> ShowUiElement(int layer) {
    const Engine::ComponentHandle<Engine::Component> shown = co_await ShowUiElement(typeid(T), layer);
    co_return Engine::ComponentHandle<T>(dynamic_cast<T*>(shown.Get()));
  }
};

}  // namespace Implementations::UI
