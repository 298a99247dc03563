/*
 * Runs the emission clock of a particle system and keeps each live particle as nothing more than
 * an age. Advance scales the given time, ages and removes old particles, then lets Emit walk the
 * step and pass every birth to Spawn with the age it will have when the step ends. Play, the stop
 * calls and Restart steer this through two flags: one for emitting, one for playing. Serialize
 * checks ranges on reading that the walk relies on.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"

namespace Engine {

void ParticleBurst::Serialize(JsonArchive& archive) {
  archive.Field("_timeSeconds", timeSeconds);
  archive.Field("_count", count);
  if (archive.IsReading() && count < 0) FailAtMember(archive, "_count", "expected a count of 0 or more");
}

void ParticleEmitterSettings::Serialize(JsonArchive& archive) {
  archive.Field("_durationSeconds", durationSeconds);
  archive.Field("_loop", loop);
  archive.Field("_startLifetimeSeconds", startLifetimeSeconds);
  archive.Field("_rateOverTime", rateOverTime);
  archive.Field("_bursts", bursts);
  archive.Field("_maxParticles", maxParticles);
  archive.Field("_simulationSpeed", simulationSpeed);
  archive.Field("_useUnscaledTime", useUnscaledTime);
  archive.Field("_playOnAwake", playOnAwake);
  archive.Field("_startColor", startColor);
  archive.Field("_startSizeMetres", startSizeMetres);
  archive.Field("_startSpeedMetresPerSecond", startSpeedMetresPerSecond);
  if (!archive.IsReading()) return;
  // Emit moves on by at most one cycle per pass, so it needs a duration above 0 to get anywhere.
  // The negated comparisons here also refuse NaN, which a plain "<= 0" would let through.
  if (!(durationSeconds > 0.0f)) FailAtMember(archive, "_durationSeconds", "expected a duration above 0 seconds");
  if (!(startLifetimeSeconds > 0.0f))
    FailAtMember(archive, "_startLifetimeSeconds", "expected a lifetime above 0 seconds");
  if (!(rateOverTime >= 0.0f))
    FailAtMember(archive, "_rateOverTime", "expected a rate of 0 or more particles per second");
  if (maxParticles < 0) FailAtMember(archive, "_maxParticles", "expected a count of 0 or more");
  if (!(simulationSpeed >= 0.0f)) FailAtMember(archive, "_simulationSpeed", "expected a speed of 0 or more");
  if (!(startSizeMetres > 0.0f)) FailAtMember(archive, "_startSizeMetres", "expected a size above 0 metres");
  const JsonPlace here = JsonPlace::Current(archive);
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    // Checked here because a burst does not know the duration. Emit's spans exclude their end, so
    // with a duration of 5 a burst at 5 would never fire.
    const float t = bursts[i].timeSeconds;
    if (!(t >= 0.0f && t < durationSeconds))
      FailAt(archive, here.Element("_bursts", i).path + "._timeSeconds",
             fmt::format("expected a time within the cycle's [0, {}) s, found {}", durationSeconds, t));
  }
}

ParticleEmitter::ParticleEmitter(ParticleEmitterSettings settings) : _settings(std::move(settings)) {}

void ParticleEmitter::Play() {
  // After StopEmitting this is false even while old particles live, so a new Play starts a fresh
  // cycle and those particles go on ageing beside the new ones.
  if (IsPlaying()) return;
  _timeSeconds = 0.0f;
  _emissionCarry = 0.0f;
  _playing = true;
  _emitting = true;
}

void ParticleEmitter::StopEmitting() {
  _playing = false;
  _emitting = false;
}

void ParticleEmitter::StopAndClear() {
  StopEmitting();
  _ages.clear();
}

void ParticleEmitter::Clear() { _ages.clear(); }

void ParticleEmitter::Restart() {
  _ages.clear();
  // Without this, Play would see a system that is still emitting and return before the rewind.
  _playing = false;
  Play();
}

void ParticleEmitter::SetSimulationSpeed(float speed) {
  assert(speed >= 0.0f && "a simulation speed is 0 or more");
  _settings.simulationSpeed = speed;
}

void ParticleEmitter::Advance(float deltaSeconds) {
  assert(deltaSeconds >= 0.0f && "a particle system cannot step back in time");
  const float step = deltaSeconds * _settings.simulationSpeed;
  if (step <= 0.0f) return;
  const float lifetime = _settings.startLifetimeSeconds;
  // Ageing comes before emission because Emit gives newborns their age at the end of the step; the
  // other order would age them twice.
  for (float& age : _ages) age += step;
  std::erase_if(_ages, [lifetime](float age) { return age >= lifetime; });
  if (_emitting) Emit(step);
  // A one-shot system ends once its cycle is over and its last particle has gone.
  if (!_emitting && _ages.empty()) _playing = false;
}

void ParticleEmitter::Spawn(float ageSeconds) {
  if (ageSeconds >= _settings.startLifetimeSeconds) return;  // born and dead within the step
  // A particle refused here is lost, not postponed: Emit has already taken it off the carry.
  if (static_cast<int>(_ages.size()) >= _settings.maxParticles) return;
  _ages.push_back(ageSeconds);
}

void ParticleEmitter::Emit(float stepSeconds) {
  const float duration = _settings.durationSeconds;
  const float rate = _settings.rateOverTime;
  float elapsed = 0.0f;
  // Walk the step one cycle piece at a time: bursts repeat in every cycle.
  while (_emitting && elapsed < stepSeconds) {
    // With a duration of 5, a clock at 4.9 and a step of 0.3, the first pass covers 0.1 with
    // afterSpan 0.2, and a looping system covers the other 0.2 from the start of the next cycle.
    const float toCycleEnd = duration - _timeSeconds;
    const bool reachesEnd = stepSeconds - elapsed >= toCycleEnd;
    const float span = reachesEnd ? toCycleEnd : stepSeconds - elapsed;
    const float from = _timeSeconds;
    // Taking the duration itself, not a rounded sum, keeps a burst just before the end inside the
    // span.
    const float to = reachesEnd ? duration : from + span;
    const float afterSpan = stepSeconds - elapsed - span;  // the rest of the step, which ages what is born now

    if (rate > 0.0f) {
      const float carryBefore = _emissionCarry;
      _emissionCarry += rate * span;
      const auto born = static_cast<int>(std::floor(_emissionCarry));
      _emissionCarry -= static_cast<float>(born);
      for (int j = 1; j <= born; ++j) {
        // With a rate of 10, a carry of 0.4 and a span of 0.2, the carry reaches 2.4: two are
        // born, 0.06 and 0.16 s into the span, and 0.4 stays owed. The minimum stops rounding from
        // placing a birth after the span.
        const float bornAt = std::min(to, from + (static_cast<float>(j) - carryBefore) / rate);
        Spawn(to - bornAt + afterSpan);
      }
    }
    for (const ParticleBurst& burst : _settings.bursts)
      if (burst.timeSeconds >= from && burst.timeSeconds < to)
        for (int k = 0; k < burst.count; ++k) Spawn(to - burst.timeSeconds + afterSpan);

    elapsed += span;
    _timeSeconds = to;
    if (reachesEnd) {
      if (_settings.loop) {
        _timeSeconds = 0.0f;
      } else {
        _emitting = false;  // the cycle is over: live particles age out
      }
    }
  }
}

}  // namespace Engine
