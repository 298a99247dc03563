#pragma once

#include "Engine/Particles/ParticleSystem.h"

namespace Implementations::Extensions {

/// Shortcuts for particle effects. Every call also reaches the particle systems below the
/// given one's object; a null system does nothing.
class ParticleSystemExtension {
 public:
  /// Plays.
  static void TryPlay(Engine::ParticleSystem* particle);
  /// Starts over from time 0 and plays (hit, death, muzzle and shell effects replay this way).
  static void TryReload(Engine::ParticleSystem* particle);
  /// When playing, stops emitting; live particles run out.
  static void TryStop(Engine::ParticleSystem* particle);
  /// When playing, stops emitting and removes the live particles.
  static void TryStopAndClear(Engine::ParticleSystem* particle);
};

}  // namespace Implementations::Extensions
