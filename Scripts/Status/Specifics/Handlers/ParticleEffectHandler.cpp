#include "Status/Specifics/Handlers/ParticleEffectHandler.h"

#include <stdexcept>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void ParticleEffectHandler::Construct(Factories::IFactoriesTable& factories) {
  auto particles = factories.FindFactory<VFX::IParticlesFactory>();
  if (!particles) throw std::logic_error("No factory available with type ParticlesFactory");
  _effect.SetFactory(std::move(particles));
}

void ParticleEffectHandler::OnDisable() {
  Fundamentals::AttributeHandler::OnDisable();
  Hide();
}

void ParticleEffectHandler::Serialize(Engine::JsonArchive& archive) {
  Fundamentals::AttributeHandler::Serialize(archive);
  archive.Field("_particleId", _particleId);
}

bool ParticleEffectHandler::IsDead() const {
  const Fundamentals::IAttributable* unit = GetAttributable();
  return unit != nullptr && unit->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

}  // namespace Implementations::Status
