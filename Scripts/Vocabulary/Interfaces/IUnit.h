#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::Units {

/// What other features may ask of a unit (the player's character, an enemy, a boss, a
/// turret, a support) without depending on the unit class: its attribute container, its
/// scene object, its death, a status and its release to the pool. The unit component
/// implements it beside `Engine::Component`, so a `ComponentHandle<IUnit>` or a content
/// reference typed as `IUnit` finds that component, and the unit published as data under
/// its class is published under this interface too.
class IUnit {
 public:
  /// Names the interface in content messages; it is not a registered type.
  static constexpr std::string_view kTypeName = "Implementations.Units.IUnit, Game";

  virtual ~IUnit() = default;

  /// The unit's own attribute container.
  virtual Fundamentals::IAttributable& AsAttributable() = 0;
  /// The scene object the unit sits on (its transform gives the unit's position).
  virtual Engine::GameObject& UnitObject() const = 0;

  /// Calls `handler` each time the unit dies (a `DeathAttribute` added under its
  /// `EffectsTag`) while `isAlive` answers true or is empty; returns the token to unsubscribe.
  virtual Engine::SubscriptionToken SubscribeDead(std::function<void()> handler,
                                                  std::function<bool()> isAlive = {}) = 0;
  /// Removes a subscription made by `SubscribeDead`; an unknown token does nothing.
  virtual void UnsubscribeDead(Engine::SubscriptionToken token) = 0;

  /// Applies a status by id through the unit's statuses controller; the origin may be null.
  virtual void ApplyStatus(const std::string& statusId, const Fundamentals::IAttributable* attributesOrigin) = 0;
  /// Hands the unit back to the pool it came from.
  virtual void Release() = 0;
};

}  // namespace Implementations::Units
