#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Combat {
class HealthAttributeHandler;
}
namespace Implementations::Fundamentals {
class IAttributable;
}
namespace Implementations::UI {
class BaseDataContainer;
}

namespace Implementations::UnitViews {

/// Joins a unit's health handler to the data container of its health bar: every
/// refresh the handler raises (a health change that leaves the unit below full)
/// initialises the container with the unit, which passes it on to the bar's views.
/// After each enable (a spawned or reused unit, refilled by its handler) the
/// container's `UnitHealthView`s alone are shown the unit's health at the end of
/// the frame, so a reused unit does not keep the empty bar of its death and shows
/// no number for a hit of its previous life. The unit is handed on
/// without ownership: the bar is part of the unit and goes with it.
/// Content: "_healthHandler", "_container".
class UnitHealthBar : public Engine::Registered<UnitHealthBar, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UnitViews.UnitHealthBar, Game";

  void SetLinks(Combat::HealthAttributeHandler* handler, UI::BaseDataContainer* container);
  Combat::HealthAttributeHandler* HealthHandler() const;
  UI::BaseDataContainer* Container() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Refresh(Fundamentals::IAttributable& unit);

  Engine::ComponentHandle<Combat::HealthAttributeHandler> _healthHandler;
  Engine::ComponentHandle<UI::BaseDataContainer> _container;
  Engine::SubscriptionToken _token{};
  bool _refreshPending = false;
};

}  // namespace Implementations::UnitViews
