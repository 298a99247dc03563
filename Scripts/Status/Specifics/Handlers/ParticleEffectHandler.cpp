#include "Status/Specifics/Handlers/ParticleEffectHandler.h"

#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"

namespace Implementations::Status {

void ParticleEffectHandler::Construct(Factories::FactoriesManager& factories) {
  _effect.SetFactory(factories.GetFactory<Factories::ParticlesFactory>());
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
