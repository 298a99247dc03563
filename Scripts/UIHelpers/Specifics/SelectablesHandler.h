#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::UIHelpers {

class ISelectable;

/// Keeps at most one element of a group selected: when one is selected, the
/// one chosen before is deselected. While enabled it follows the elements;
/// on enable it remembers the last element (in list order) that reports
/// selected. Content: "_selectables" (components that are `ISelectable`).
class SelectablesHandler : public Engine::Registered<SelectablesHandler, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.SelectablesHandler, Game";

  void SetSelectables(std::vector<Engine::ComponentHandle<Engine::Component>> selectables) {
    _selectables = std::move(selectables);
  }
  /// The remembered selection, or null.
  ISelectable* CurrentSelectable() const;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Selected(ISelectable& element);

  struct Subscription {
    Engine::ComponentHandle<Engine::Component> element;
    Engine::SubscriptionToken token;
  };
  std::vector<Engine::ComponentHandle<Engine::Component>> _selectables;
  Engine::ComponentHandle<Engine::Component> _currentSelectable;
  std::vector<Subscription> _subscriptions;
};

}  // namespace Implementations::UIHelpers
