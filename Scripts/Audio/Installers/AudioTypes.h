#pragma once

#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Audio {

/// Registers the audio registry, its records, its installer, the players and the clip's
/// load contract; registers the engine's audio and the asset service types first.
void RegisterAudioTypes(Engine::TypeRegistry& registry);

}  // namespace Implementations::Audio
