#pragma once

#include "Engine/Particles/ParticleEmissionShape.h"

namespace Engine {
class Renderer;
}

namespace Implementations::Status::Detail {

/// The surface of the solid a unit's body renderer draws (its own mesh when it is a skinned
/// renderer, else the mesh filter's beside it), moving with the renderer's transform, so
/// that status particles rise from the whole body. A renderer without a solid mesh gives
/// the renderer's position.
Engine::ParticleEmissionShape BodySurface(const Engine::Renderer* renderer);

}  // namespace Implementations::Status::Detail
