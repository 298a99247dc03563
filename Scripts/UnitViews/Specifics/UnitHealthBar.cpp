/*
 * Forwards health changes from a unit's handler to its bar along two paths. While enabled, each
 * refresh event goes through the container at once. Separately, each successful enable sets a flag
 * that the next LateUpdate uses up to fill the health views directly, bypassing the container.
 */
#include "UnitViews/Specifics/UnitHealthBar.h"

#include <memory>

#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UnitViews/Specifics/UnitHealthView.h"

namespace Implementations::UnitViews {

void UnitHealthBar::SetLinks(Combat::HealthAttributeHandler* handler, UI::BaseDataContainer* container) {
  _healthHandler = Engine::ComponentHandle<Combat::HealthAttributeHandler>(handler);
  _container = Engine::ComponentHandle<UI::BaseDataContainer>(container);
}

Combat::HealthAttributeHandler* UnitHealthBar::HealthHandler() const { return _healthHandler.Get(); }
UI::BaseDataContainer* UnitHealthBar::Container() const { return _container.Get(); }

void UnitHealthBar::OnEnable() {
  Combat::HealthAttributeHandler* handler = _healthHandler.Get();
  // Returns before subscribing or setting the flag, so a bar with a missing link does nothing
  // until it is enabled again.
  if (handler == nullptr || !_container.IsValid()) {
    Engine::Log::Warning("{}: the health bar needs its unit's health handler and its data container; it stays as it is",
                         GetGameObject().Name());
    return;
  }
  _token = handler->OnHealthBarRefresh.Subscribe([this](Fundamentals::IAttributable& unit) { Refresh(unit); },
                                                 Liveness());
  // Deferred to LateUpdate so that the unit's other components can finish enabling and refill its
  // health first.
  _refreshPending = true;
}

void UnitHealthBar::OnDisable() {
  // The handler may already be gone, in which case there is nothing to unsubscribe from.
  if (Combat::HealthAttributeHandler* handler = _healthHandler.Get()) handler->OnHealthBarRefresh.Unsubscribe(_token);
  _token = {};
  _refreshPending = false;
}

void UnitHealthBar::LateUpdate() {
  if (!_refreshPending) return;
  // Cleared before the checks, so a missing unit or container is not tried again every frame.
  _refreshPending = false;
  Combat::HealthAttributeHandler* handler = _healthHandler.Get();
  UI::BaseDataContainer* container = _container.Get();
  Fundamentals::IAttributable* unit = handler != nullptr ? handler->GetAttributable() : nullptr;
  if (unit == nullptr || container == nullptr) return;
  // Only the health views: the unit's last hit belongs to its previous life.
  const std::shared_ptr<Fundamentals::IData> data(std::shared_ptr<void>(), unit);
  // The cast gives null for views of other kinds, which skips them.
  for (const auto& view : container->Views())
    if (auto* health = dynamic_cast<UnitHealthView*>(view.Get())) health->Initialize(data);
}

// The pointer is wrapped with an empty owner, so views that store it do not keep the unit alive.
void UnitHealthBar::Refresh(Fundamentals::IAttributable& unit) {
  UI::BaseDataContainer* container = _container.Get();
  if (container == nullptr) return;
  // No owner: the bar is a part of the unit and never outlives it.
  container->Initialize(std::shared_ptr<Fundamentals::IData>(std::shared_ptr<void>(), &unit));
}

void UnitHealthBar::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_healthHandler", _healthHandler);
  archive.Field("_container", _container);
}

}  // namespace Implementations::UnitViews
