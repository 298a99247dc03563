#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Particles/ParticleEmissionShape.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A particle system on an object. It advances after the frame's updates (in late
/// update) by scaled time, or by unscaled time when its settings say so. The calls
/// that take `withChildren` also reach every particle system below the object.
/// When enabled with play-on-awake set, it starts playing.
class ParticleSystem : public Engine::Registered<ParticleSystem, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.ParticleSystem, Engine";

  /// A stopped system with the given settings (play on awake plays it when enabled).
  explicit ParticleSystem(ParticleEmitterSettings settings = {});

  /// Starts emitting from the start of a cycle (each system that is not already playing).
  void Play(bool withChildren = true);
  /// Stops emitting; live particles age out.
  void StopEmitting(bool withChildren = true);
  /// Stops emitting and removes every particle at once.
  void StopAndClear(bool withChildren = true);
  /// Removes every particle; emission goes on.
  void Clear(bool withChildren = true);
  /// Removes every particle, rewinds to the start of a cycle and plays.
  void Restart(bool withChildren = true);

  /// This system only: true from `Play` until stopped or until a one-shot has finished.
  bool IsPlaying() const { return _emitter.IsPlaying(); }
  /// True while this system emits.
  bool IsEmitting() const { return _emitter.IsEmitting(); }
  /// True while this system (and, with children, any below it) emits or has live particles.
  bool IsAlive(bool withChildren = true) const;
  /// Live particles of this system.
  int ParticleCount() const { return _emitter.ParticleCount(); }
  /// Seconds into the current cycle.
  float TimeSeconds() const { return _emitter.TimeSeconds(); }
  /// Seconds of one emission cycle.
  float DurationSeconds() const { return _emitter.DurationSeconds(); }
  bool IsLooping() const { return _emitter.IsLooping(); }
  /// Changes the loop flag; a running cycle ends by the new rule.
  void SetLooping(bool loop) { _emitter.SetLooping(loop); }
  float SimulationSpeed() const { return _emitter.SimulationSpeed(); }
  /// Multiplier of the time the system is given, 0 or more.
  void SetSimulationSpeed(float speed) { _emitter.SetSimulationSpeed(speed); }
  bool UsesUnscaledTime() const { return _emitter.UsesUnscaledTime(); }
  /// Chooses unscaled (true) or scaled (false) time.
  void SetUseUnscaledTime(bool unscaled) { _emitter.SetUseUnscaledTime(unscaled); }

  /// Where particles are born (the system's position unless set); set at run time, not authored,
  /// and forgotten when the system is disabled, so a pooled effect handed back starts plain.
  const ParticleEmissionShape& EmissionShape() const { return _shape; }
  /// Sets where this system (and, with children, every one below it) gives birth to particles.
  void SetEmissionShape(const ParticleEmissionShape& shape, bool withChildren = true);

  /// The runtime, for drawing (particle ages) and for tests.
  const ParticleEmitter& Emitter() const { return _emitter; }

  void OnEnable() override;
  void OnDisable() override { _shape = {}; }
  void LateUpdate() override;
  /// Reads or writes the authored settings; a read replaces the runtime with a stopped one.
  void Serialize(JsonArchive& archive) override;

 private:
  /// This system and, when asked, every one below its object, depth first.
  std::vector<ParticleSystem*> Systems(bool withChildren);

  ParticleEmitter _emitter;
  ParticleEmissionShape _shape;
};

}  // namespace Engine
