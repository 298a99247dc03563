/*
 * Forwards pointer presses to Complete from registration to unregistering, without checking where
 * the press landed or whether the step is current. Construct must have supplied the input manager
 * before OnRegistered runs, or nothing is subscribed.
 */
#include "Tutorial/Specifics/TutorialStepTapAnchor.h"

#include "Tutorial/Basics/TutorialManager.h"

#include "Input/Specifics/InputManager.h"

namespace Implementations::Tutorial {

void TutorialStepTapAnchor::Construct(Input::InputManager& inputManager) { _inputManager = &inputManager; }

void TutorialStepTapAnchor::OnRegistered() {
  if (_inputManager && !_pointerDown)
    _pointerDown = _inputManager->OnPointerDown.Subscribe([this](const Engine::InputData& data) { OnInputMangerPointerDownHandler(data); });
}

void TutorialStepTapAnchor::OnUnregistering() {
  if (_inputManager && _pointerDown) _inputManager->OnPointerDown.Unsubscribe(_pointerDown);
  _pointerDown = {};
}

void TutorialStepTapAnchor::OnInputMangerPointerDownHandler(const Engine::InputData&) { Complete(); }

}  // namespace Implementations::Tutorial
