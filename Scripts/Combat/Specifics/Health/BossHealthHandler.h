#pragma once

#include <string_view>

#include "Combat/Specifics/Health/HealthAttributeHandler.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Events/Basics/EventsManager.h"

namespace Implementations::Combat {

/// The boss's health handler: after the base reaction, every watched change (the
/// killing one included, the silent refill not) fires `BossHealthChangedEvent` with
/// the health's maximum and current value on the event bus.
class BossHealthHandler : public Engine::Registered<BossHealthHandler, HealthAttributeHandler>,
                          public Engine::Injectable<BossHealthHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BossHealthHandler, Game";

  void Construct(Events::EventsManager& eventsManager) { _eventsManager = &eventsManager; }

 protected:
  void HandleHealthChange(float value) override;

 private:
  Events::EventsManager* _eventsManager = nullptr;  // the run's bus, owned by the root scope
};

}  // namespace Implementations::Combat
