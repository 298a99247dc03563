/*
 * Samples one oscillation value per frame and hands it to the listed components that implement
 * `IOscillatable`. `Start` initialises them and fixes the time origin before the first pass, and
 * `Update` repeats the pass.
 */
#include "UI/Specifics/Effects/AnimationOscillationSynchronizer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "UI/Basics/IOscillatable.h"
#include "UI/Basics/OscillationClock.h"

namespace Implementations::UI {

void AnimationOscillationSynchronizer::Start() {
  // The cast gives null for an empty handle or a component without the interface, and such entries
  // are skipped.
  for (const auto& handle : _oscillatables)
    if (auto* oscillatable = dynamic_cast<IOscillatable*>(handle.Get())) oscillatable->Initialize();
  _startTime = Engine::Time::TimeSinceStart();
  _started = true;
  Pass();  // the first pass runs at once
}

void AnimationOscillationSynchronizer::Update() {
  if (_started) Pass();
}

void AnimationOscillationSynchronizer::Pass() {
  // With the default settings a cycle lasts 3 s: at 0.5 s the value is |sin(π/2)| = 1, and at 2.5
  // s, inside the interval, it is 0.
  _value = OscillationValue(Engine::Time::TimeSinceStart() - _startTime, _amplitude, _periodDuration, _intervalDuration);
  for (const auto& handle : _oscillatables)
    if (auto* oscillatable = dynamic_cast<IOscillatable*>(handle.Get())) oscillatable->Oscillate(_value);
}

void AnimationOscillationSynchronizer::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_oscillatables", _oscillatables);
  archive.Field("_amplitude", _amplitude);
  archive.Field("_intervalDuration", _intervalDuration);
  archive.Field("_periodDuration", _periodDuration);
}

}  // namespace Implementations::UI
