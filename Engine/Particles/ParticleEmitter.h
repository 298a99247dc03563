#pragma once

#include <glm/vec4.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"

namespace Engine {

class JsonArchive;

/// Extra particles emitted at one moment of every cycle.
struct ParticleBurst {
  float timeSeconds = 0.0f;  ///< from the start of the cycle, within [0, duration)
  int count = 0;

  void Serialize(JsonArchive& archive);
};

/// How a particle system emits, as authored. Unset fields keep these defaults.
struct ParticleEmitterSettings {
  static constexpr std::string_view kTypeName = "Engine.ParticleEmitterSettings, Engine";
  using RegisteredBases = BasesOf<ParticleEmitterSettings>;

  float durationSeconds = 5.0f;       ///< length of one emission cycle, above 0
  bool loop = true;                   ///< start a new cycle at the end of each one
  float startLifetimeSeconds = 5.0f;  ///< how long each particle lives, above 0
  float rateOverTime = 10.0f;         ///< particles per second while emitting
  std::vector<ParticleBurst> bursts{};
  int maxParticles = 1000;       ///< emission pauses while this many are alive
  float simulationSpeed = 1.0f;  ///< multiplier of the time the system is given
  bool useUnscaledTime = false;  ///< advance with unscaled time (effects shown while paused)
  bool playOnAwake = true;       ///< start playing when the system is enabled
  // How the window draws the particles; the emission ignores them.
  glm::vec4 startColor{1.0f, 0.85f, 0.45f, 1.0f};  ///< linear RGBA, alpha fading out over the lifetime
  float startSizeMetres = 0.25f;                   ///< half width of a particle's disc, above 0
  float startSpeedMetresPerSecond = 1.5f;          ///< how fast particles move out from the system

  /// Reads or writes the settings; a read checks every range and throws `JsonError` naming the member.
  void Serialize(JsonArchive& archive);
};

/// The running side of a particle system: an emission clock over cycles of the
/// authored duration and the age of every live particle. It moves only in `Advance`.
/// The window later draws particles from their ages.
///
/// A looping system plays until stopped. A one-shot system stops emitting at the end
/// of its duration and stops playing once its last particle has died.
class ParticleEmitter {
 public:
  /// A stopped system with the given settings.
  explicit ParticleEmitter(ParticleEmitterSettings settings = {});

  const ParticleEmitterSettings& Settings() const { return _settings; }

  /// Starts emitting from the start of a cycle; does nothing while already playing.
  void Play();
  /// Stops emitting; live particles go on ageing and die at their time.
  void StopEmitting();
  /// Stops emitting and removes every particle at once.
  void StopAndClear();
  /// Removes every particle; emission goes on if it was running.
  void Clear();
  /// Removes every particle, rewinds to the start of a cycle and plays.
  void Restart();

  /// Moves the system on by `deltaSeconds` (0 or more) times the simulation speed.
  void Advance(float deltaSeconds);

  /// True from `Play` until stopped, or until a one-shot's cycle is over and its particles are gone.
  bool IsPlaying() const { return _playing && (_emitting || !_ages.empty()); }
  /// True while new particles are being emitted.
  bool IsEmitting() const { return _emitting; }
  /// True while emitting or while any particle lives.
  bool IsAlive() const { return _emitting || !_ages.empty(); }
  /// Number of live particles.
  int ParticleCount() const { return static_cast<int>(_ages.size()); }
  /// Seconds each live particle has lived; valid until the next call that changes the system.
  std::span<const float> ParticleAges() const { return _ages; }
  /// Seconds into the current cycle.
  float TimeSeconds() const { return _timeSeconds; }

  /// Seconds of one emission cycle.
  float DurationSeconds() const { return _settings.durationSeconds; }
  bool IsLooping() const { return _settings.loop; }
  /// Changes the loop flag; a running cycle ends by the new rule.
  void SetLooping(bool loop) { _settings.loop = loop; }
  float SimulationSpeed() const { return _settings.simulationSpeed; }
  /// Sets the multiplier of the time the system is given, 0 or more (0 freezes it).
  void SetSimulationSpeed(float speed);
  bool UsesUnscaledTime() const { return _settings.useUnscaledTime; }
  /// Chooses unscaled time (true) or scaled time (false) for whoever advances the system.
  void SetUseUnscaledTime(bool unscaled) { _settings.useUnscaledTime = unscaled; }

 private:
  void Emit(float stepSeconds);
  void Spawn(float ageSeconds);

  ParticleEmitterSettings _settings;
  std::vector<float> _ages;
  float _timeSeconds = 0.0f;    // within the current cycle
  float _emissionCarry = 0.0f;  // fraction of a particle owed by the rate
  bool _playing = false;
  bool _emitting = false;
};

}  // namespace Engine
