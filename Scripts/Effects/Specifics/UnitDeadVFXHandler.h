#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Basics/FactoriesManager.h"

namespace Implementations::Units {
class Unit;
}

namespace Implementations::Factories {
class ParticlesFactory;
}

namespace Implementations::Effects {

/// Marks a unit's death: when `_playParticle`, `_particleId` plays at `_container` (in
/// the world, at `_scale`); then, when `_drawDecal`, a random one of `_decalIds` is left
/// on the ground at `_decalContainer`. Both go back to their pools when they stop playing.
///
/// Content: "_unit", "_scale", "_container", "_decalContainer", "_playParticle",
/// "_drawDecal", "_particleId", "_decalIds".
class UnitDeadVFXHandler : public Engine::Registered<UnitDeadVFXHandler, Engine::Component>,
                           public Engine::Injectable<UnitDeadVFXHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Effects.UnitDeadVFXHandler, Game";

  void Construct(Factories::FactoriesManager& factories);
  void SetParticlesFactory(std::shared_ptr<Factories::ParticlesFactory> factory) { _factory = std::move(factory); }
  /// Sets the unit; takes effect at the next enable.
  void SetUnit(Units::Unit* unit);
  void SetParticle(std::string particleId, Engine::Transform* container, glm::vec3 scale);
  void SetDecals(std::vector<std::string> decalIds, Engine::Transform* container);

  const std::vector<std::string>& DecalIds() const { return _decalIds; }
  const std::string& ParticleId() const { return _particleId; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleDeath();

  std::shared_ptr<Factories::ParticlesFactory> _factory;
  Engine::ComponentHandle<Engine::Component> _unit;
  glm::vec3 _scale{1.0f};
  Engine::ComponentHandle<Engine::Transform> _container;
  Engine::ComponentHandle<Engine::Transform> _decalContainer;
  bool _playParticle = false;
  bool _drawDecal = false;
  std::string _particleId;
  std::vector<std::string> _decalIds;
  Engine::RandomGenerator _decalRandom{0x5eed};
  Engine::ComponentHandle<Engine::Component> _subscribedTo;
  Engine::SubscriptionToken _token;
};

}  // namespace Implementations::Effects
