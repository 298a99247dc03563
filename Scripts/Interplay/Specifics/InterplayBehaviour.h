#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Interplay/Basics/IInterplayBehaviour.h"

namespace Implementations::Interplay {

/// The scene component base of the player's interplay behaviours.
class InterplayBehaviour : public Engine::Component, public IInterplayBehaviour {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.InterplayBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<InterplayBehaviour, Engine::Component>;
};

}  // namespace Implementations::Interplay
