#pragma once

#include "Engine/Core/Event.h"

namespace Implementations::UIHelpers {

/// An element that can be the chosen one of a group.
class ISelectable {
 public:
  virtual ~ISelectable() = default;
  /// Raised with the element when it is selected.
  Engine::Event<ISelectable&> OnSelected;
  /// Raised with the element when it is deselected.
  Engine::Event<ISelectable&> OnDeselected;
  virtual bool IsSelected() const = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

}  // namespace Implementations::UIHelpers
