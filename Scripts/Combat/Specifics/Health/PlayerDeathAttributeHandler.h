#pragma once

#include <string_view>

#include "Combat/Specifics/Health/DeathAttributeHandler.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// The player's death handler: its ragdoll death first throws the body with a random
/// push from the fixed point (0, 2, 9), then switches the ragdoll on for good.
class PlayerDeathAttributeHandler : public Engine::Registered<PlayerDeathAttributeHandler, DeathAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PlayerDeathAttributeHandler, Game";

 protected:
  void RagdollDeath() override;
};

}  // namespace Implementations::Combat
