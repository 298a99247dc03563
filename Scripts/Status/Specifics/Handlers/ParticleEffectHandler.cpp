/*
 * Ties a `ParticleEffect` to the life of an attribute handler: injection supplies the factory,
 * disabling ends the effect.
 */
#include "Status/Specifics/Handlers/ParticleEffectHandler.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/MarkerTests.h"

namespace Implementations::Status {

void ParticleEffectHandler::Construct(Factories::IFactoriesTable& factories) { _effect.TakeFactory(factories); }

void ParticleEffectHandler::OnDisable() {
  Fundamentals::AttributeHandler::OnDisable();
  // No delay here, whatever delay a derived handler uses for its normal stop; spawns still under
  // way turn stale too.
  Hide();
}

void ParticleEffectHandler::Serialize(Engine::JsonArchive& archive) {
  Fundamentals::AttributeHandler::Serialize(archive);
  archive.Field("_particleId", _particleId);
}

bool ParticleEffectHandler::IsDead() const { return Detail::IsDead(GetAttributable()); }

}  // namespace Implementations::Status
