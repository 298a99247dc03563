#pragma once

#include "Events/Basics/EventsManager.h"

namespace Implementations::Events {

/// Fired on every change of the boss health; shared by every handler.
struct BossHealthChangedEvent : ReferenceEvent {
  BossHealthChangedEvent(float maxHealth, float currentHealth) : MaxHealth(maxHealth), CurrentHealth(currentHealth) {}
  float MaxHealth = 0.0f;
  float CurrentHealth = 0.0f;
};
}  // namespace Implementations::Events
