/*
 * Keeps the on/off value and raises its event only on a real flip; serializing the value raises
 * nothing.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  _isOn = on;
  OnValueChanged.Raise(on);
}

void Toggle::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  Selectable::Serialize(archive);
  archive.Field("_isOn", _isOn);
}

}  // namespace Engine
