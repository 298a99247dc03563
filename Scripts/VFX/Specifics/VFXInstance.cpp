/*
 * Times an effect from its enabling; Update only deactivates the object, and the OnDisable that
 * follows does the release.
 */
#include "VFX/Specifics/VFXInstance.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace Implementations::VFX {

// Restarts the clock on each enabling, so a reused instance gets its full delay again.
void VFXInstance::OnEnable() { _time = Engine::Time::TimeSinceStart(); }

void VFXInstance::Update() {
  const double elapsed = Engine::Time::TimeSinceStart() - _time;
  // With delay 0 and steady 0.25 s frames, 0.25 elapsed stays active and 0.5 deactivates.
  if (elapsed > std::max(static_cast<double>(_delay), static_cast<double>(Engine::Time::DeltaTime())))
    GetGameObject().SetActive(false);
}

void VFXInstance::OnDisable() { Release(); }

void VFXInstance::Serialize(Engine::JsonArchive& archive) { archive.Field("delay", _delay); }

}  // namespace Implementations::VFX
