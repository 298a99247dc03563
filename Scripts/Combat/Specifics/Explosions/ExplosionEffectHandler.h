#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Events/Basics/EventsManager.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Engine {
class SplinePathComponent;
}

namespace Implementations::Units {
class IUnit;
}

namespace Implementations::Combat {

class AbstractDamageProvider;
class SimpleDamageReceiver;

/// The area blast of a projectile, bomber or mine: when `ExplosionEffectAttribute` (the centre)
/// is added under the container's `EffectsTag`, the container's health goes to 0 and it gets
/// `DeathAttribute`; every damage receiver with a collider in the sphere of the container's
/// `CharacteristicsTag` `ExplosionRadiusAttribute` on "_damageLayers" (at most 30 colliders),
/// standing less than "_height" above or below the centre, is hit once with a hit of
/// "_damageProvider" (multiplier 1, the explosion percent of its source applies) carrying the
/// push direction (target minus centre, not normalised) and the centre. With "_damagePlayer" a
/// blast within the radius of the player's barricade path also hits the player. The request
/// marker is removed at the end of the blast.
///
/// Content: the handler's fields, "_height" (metres, default 1.5), "_damagePlayer" (bool),
/// "_damageLayers" (layer mask), "_damageProvider" (reference to an `AbstractDamageProvider`).
class ExplosionEffectHandler : public Engine::Registered<ExplosionEffectHandler, Fundamentals::AttributeHandler>,
                               public Engine::Injectable<ExplosionEffectHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExplosionEffectHandler, Game";

  static constexpr int kResultsCapacity = 30;

  /// Takes the unit published as "Player", now or when it is published later.
  /// The event bus, when the run has one, hears of every blast (`ExplosionEvent`).
  void Construct(Data::DataManager& dataManager, std::vector<std::shared_ptr<Events::EventsManager>> eventsManager);
  void SetPlayer(Units::IUnit* player);

  void Configure(std::uint32_t damageLayers, Engine::Component* damageProvider, float heightMetres = 1.5f,
                 bool damagePlayer = false);
  /// The radius of the last blast, metres.
  float Radius() const { return _radius; }

  /// Hits the player when the barricade path passes within the radius of `centre`.
  void DamageBarricade(glm::vec3 centre);
  /// The smallest distance from `position` to 41 samples of the path (0, 0.025, ... 1).
  static float GetDistanceToClosestPosition(glm::vec3 position, const Engine::SplinePathComponent& path);

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  void Explode(glm::vec3 centre);
  AbstractDamageProvider* Provider() const;
  float CurrentRadius() const;

  float _height = 1.5f;
  bool _damagePlayer = false;
  std::uint32_t _damageLayers = 0;
  Engine::ComponentHandle<Engine::Component> _damageProvider;
  float _radius = 1.0f;
  std::array<Engine::ColliderHandle, kResultsCapacity> _results{};
  std::vector<Engine::ComponentHandle<SimpleDamageReceiver>> _damageReceivers;
  Engine::ComponentHandle<Units::IUnit> _player;
  std::shared_ptr<Events::EventsManager> _eventsManager;
};

}  // namespace Implementations::Combat
