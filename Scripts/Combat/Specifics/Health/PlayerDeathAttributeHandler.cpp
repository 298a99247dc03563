#include "Combat/Specifics/Health/PlayerDeathAttributeHandler.h"

#include <glm/vec3.hpp>

#include "Combat/Specifics/Ragdolls/RagdollController.h"
#include "Engine/Core/Random.h"

namespace Implementations::Combat {

namespace {
constexpr glm::vec3 kPushPoint{0.0f, 2.0f, 9.0f};  // metres, world space
}  // namespace

void PlayerDeathAttributeHandler::RagdollDeath() {
  // Drawn in this order so that a seeded run throws the same way; the hit replaces y by 1.
  const float x = Engine::Random::Range(-4.0f, 4.0f);
  const float y = Engine::Random::Range(0.0f, 2.0f);
  const float z = Engine::Random::Range(2.0f, 6.0f);
  const float force = Engine::Random::Range(80.0f, 120.0f);
  if (RagdollController* ragdoll = Ragdoll()) ragdoll->Hit(kPushPoint, glm::vec3(x, y, z), force).Forget();
  DeathAttributeHandler::RagdollDeath();
}

}  // namespace Implementations::Combat
