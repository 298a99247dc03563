/*
 * Extends the base health reaction by reporting the boss's health on the event bus.
 */
#include "Combat/Specifics/Health/BossHealthHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"

namespace Implementations::Combat {

void BossHealthHandler::HandleHealthChange(float value) {
  HealthAttributeHandler::HandleHealthChange(value);
  // Without a health attribute there is no maximum or current value to send, so this returns
  // before the missing-bus warning.
  if (!Health()) return;
  if (_eventsManager == nullptr) {
    Engine::Log::Warning("{}: the boss health handler was not injected, so its health is not reported",
                         GetGameObject().Name());
    return;
  }
  _eventsManager->Fire(Events::BossHealthChangedEvent(Health()->MaxValue(), Health()->Value()));
}

}  // namespace Implementations::Combat
