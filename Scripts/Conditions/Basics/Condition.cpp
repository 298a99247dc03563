/*
 * Holds the life cycle shared by conditions: initialise, check, satisfy, report. The flags decide
 * whether a check may report and whether it may do so again.
 */
#include "Conditions/Basics/Condition.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Conditions {

void Condition::Initialize() {
  if (_initialized) return;
  // Set before the check, since a test may refuse to hold until the condition is initialised.
  _initialized = true;
  // Replaces any restored active flag.
  SetActive(!_wasSatisfied);
  CheckSatisfying();
}

void Condition::Satisfy() {
  if (!_isActive) return;
  if (!_wasSatisfied) {
    _wasSatisfied = true;
    // Deactivating before the event is raised keeps a listener that causes another check from
    // getting a second report.
    if (!_isRepeatable) SetActive(false);
    OnSatisfying();
    OnSatisfied.Raise(*this);
    return;
  }
  // A one-shot condition that was switched on again after success stays silent.
  if (!_isRepeatable) return;
  OnSatisfying();
  OnSatisfied.Raise(*this);
}

void Condition::CheckSatisfying() {
  if (_isActive && IsSatisfying()) Satisfy();
}

void Condition::CopyFlagsTo(Condition& copy) const {
  // The initialised flag is left out, so a copy needs its own start.
  copy._isRepeatable = _isRepeatable;
  copy._wasSatisfied = _wasSatisfied;
  copy._isActive = _isActive;
}

std::string Condition::ToString() const {
  if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().FindOf(*this))
    return std::string(info->ClassName());
  return typeid(*this).name();
}

void Condition::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_isRepeatable", _isRepeatable);
  archive.Field("_wasSatisfied", _wasSatisfied);
  archive.Field("_isActive", _isActive);
}

void Condition::Inject(Engine::Resolver& resolver, Condition& condition) {
  if (auto* injectable = dynamic_cast<Engine::IInjectable*>(&condition)) resolver.Inject(*injectable);
}

}  // namespace Implementations::Conditions
