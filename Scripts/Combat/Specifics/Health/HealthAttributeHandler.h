#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Implementations::Equipments {
class HealthAttribute;
}

namespace Implementations::Combat {

/// Turns a health of zero into death: while alive, every change of the container's
/// `CharacteristicsTag` `HealthAttribute` is watched, and a value at or below 0 adds
/// `DeathAttribute` under `EffectsTag` once. Enabling refills the health silently
/// (before watching starts); a removed death marker refills it too, and watching
/// resumes at the next enable. A container without health is left alone, with a warning.
class HealthAttributeHandler : public Engine::Registered<HealthAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.HealthAttributeHandler, Game";

  /// Raised with the unit on every health change below full, for the health bar.
  Engine::Event<Fundamentals::IAttributable&> OnHealthBarRefresh;

  /// True while health changes are watched.
  bool IsWatchingHealth() const { return _watched != nullptr; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  void HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                               const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;
  /// Reacts to a new health value: refreshes the bar below full, kills at or below 0.
  virtual void HandleHealthChange(float value);

  /// The watched health, or null when the container has none.
  const std::shared_ptr<Equipments::HealthAttribute>& Health() const { return _healthAttribute; }

 private:
  void FindHealth();
  void StopWatchingHealth();

  std::shared_ptr<Equipments::HealthAttribute> _healthAttribute;
  std::shared_ptr<Equipments::HealthAttribute> _watched;  // the health whose event holds `_healthToken`
  Engine::SubscriptionToken _healthToken{};
};

}  // namespace Implementations::Combat
