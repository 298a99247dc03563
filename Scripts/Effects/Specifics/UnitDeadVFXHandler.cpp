/*
 * Spawns particle effects when a unit dies. `OnEnable` subscribes to the unit's death event,
 * `HandleDeath` reads where the effects belong and starts up to two spawns, and each spawn runs as
 * its own task to the end. The tasks hold copies of the factory, id and placement, so they don't
 * depend on this component after they start.
 */
#include "Effects/Specifics/UnitDeadVFXHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Effects {

namespace {

using Factory = std::shared_ptr<Factories::ParticlesFactory>;

/// Spawns one effect in the world at `at`, optionally scaled, plays or restarts it and
/// hands it back when it stops playing.
Engine::Task<> SpawnInWorld(Factory factory, std::string particleId, glm::vec3 position, glm::quat rotation,
                            std::optional<glm::vec3> scale, bool restart) {
  const auto instance = co_await factory->SpawnParticle(std::move(particleId), position, rotation, nullptr);
  VFX::ParticleInstance* effect = instance.Get();
  // The spawn may yield no effect, and then there is nothing to play or release.
  if (effect == nullptr) co_return;
  // Scaled before it plays, so that the effect starts at its final size. Decals pass no scale and
  // keep the one they come with.
  if (scale) effect->GetTransform().SetLocalScale(*scale);
  if (Engine::ParticleSystem* particles = effect->Particles()) {
    if (restart)
      particles->Restart(true);
    else
      particles->Play(true);
  }
  // Reached even when the effect has no particle system, so every spawned instance is passed on
  // for release.
  factory->ApplyAutoRelease(instance);
}

}  // namespace

void UnitDeadVFXHandler::Construct(Factories::FactoriesManager& factories) {
  _factory = factories.GetFactory<Factories::ParticlesFactory>();
}

void UnitDeadVFXHandler::SetUnit(Units::Unit* unit) { _unit = Engine::ComponentHandle<Engine::Component>(unit); }

// Also switches the particle on, as `HandleDeath` checks `_playParticle` and not whether an id is
// set.
void UnitDeadVFXHandler::SetParticle(std::string particleId, Engine::Transform* container, glm::vec3 scale) {
  _playParticle = true;
  _particleId = std::move(particleId);
  _container = Engine::ComponentHandle<Engine::Transform>(container);
  _scale = scale;
}

void UnitDeadVFXHandler::SetDecals(std::vector<std::string> decalIds, Engine::Transform* container) {
  _drawDecal = true;
  _decalIds = std::move(decalIds);
  _decalContainer = Engine::ComponentHandle<Engine::Transform>(container);
}

void UnitDeadVFXHandler::OnEnable() {
  auto* unit = dynamic_cast<Units::Unit*>(_unit.Get());
  if (unit == nullptr) return;
  // The unit that issued the token; `SetUnit` may change `_unit` before `OnDisable` unsubscribes.
  _subscribedTo = _unit;
  _token = unit->OnDead.Subscribe([this](Units::Unit&) { HandleDeath(); });
}

void UnitDeadVFXHandler::OnDisable() {
  if (auto* unit = dynamic_cast<Units::Unit*>(_subscribedTo.Get())) unit->OnDead.Unsubscribe(_token);
  _subscribedTo = {};
  _token = {};
}

// Does nothing until a factory is set. The two effects are independent: a missing container drops
// only its own effect.
void UnitDeadVFXHandler::HandleDeath() {
  if (!_factory) return;
  if (_playParticle)
    if (const Engine::Transform* at = _container.Get())
      SpawnInWorld(_factory, _particleId, at->Position(), at->Rotation(), _scale, false).Forget();
  // The empty check guards the pick below, which needs at least one id: three ids allow the
  // indices 0 to 2, none allows no index.
  if (_drawDecal && !_decalIds.empty())
    if (const Engine::Transform* at = _decalContainer.Get()) {
      // The decal's own generator: presentation never moves the run's random source.
      const int pick = _decalRandom.Next(static_cast<int>(_decalIds.size()));
      SpawnInWorld(_factory, _decalIds[static_cast<std::size_t>(pick)], at->Position(), at->Rotation(), std::nullopt,
                   true)
          .Forget();
    }
}

void UnitDeadVFXHandler::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_scale", _scale);
  archive.Field("_container", _container);
  archive.Field("_decalContainer", _decalContainer);
  archive.Field("_playParticle", _playParticle);
  archive.Field("_drawDecal", _drawDecal);
  archive.Field("_particleId", _particleId);
  archive.Field("_decalIds", _decalIds);
}

}  // namespace Implementations::Effects
