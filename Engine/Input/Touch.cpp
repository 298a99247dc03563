/*
 * Sorts each reading into press, hold or release by comparing its contact with the stored flag,
 * and updates the record to match.
 */
#include "Engine/Input/Touch.h"

namespace Engine {

void Touch::Update(const Pointer& reading) {
  const Event<const Touch&>* raised = nullptr;
  if (reading.contact && !_contact) {
    _contact = true;
    _currentPosition = _initPosition = _finalPosition = reading.position;
    _absoluteDelta = {0.0f, 0.0f};
    raised = &Press;
  } else if (reading.contact) {
    _currentPosition = reading.position;
    _absoluteDelta = _currentPosition - _initPosition;
    raised = &Hold;
  } else {
    _contact = false;
    _currentPosition = _finalPosition = reading.position;
    _absoluteDelta = _currentPosition - _initPosition;
    raised = &Release;
  }
  _delta = reading.delta;
  _pressure = reading.pressure;
  // Raised last, so that listeners see the delta and pressure of this same reading.
  raised->Raise(*this);
}

}  // namespace Engine
