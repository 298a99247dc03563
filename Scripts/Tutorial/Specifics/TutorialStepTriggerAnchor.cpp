/*
 * Completes the step from trigger entries, using two separate spans. The collider subscription
 * lasts from OnEnable to OnDisable, while _activated marks the time between Activate and
 * Deactivate; OnEntered needs both. Disabling ends both, so a re-enabled anchor ignores entries
 * until it is activated again.
 */
#include "Tutorial/Specifics/TutorialStepTriggerAnchor.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

TutorialStepTriggerAnchor::~TutorialStepTriggerAnchor() { StopListening(); }

void TutorialStepTriggerAnchor::Activate() {
  TutorialStepAnchor::Activate();
  _activated = true;
}

void TutorialStepTriggerAnchor::Deactivate() {
  TutorialStepAnchor::Deactivate();
  _activated = false;
}

void TutorialStepTriggerAnchor::OnEnable() {
  if (Engine::Collider* trigger = GetGameObject().GetComponent<Engine::Collider>()) {
    _trigger = Engine::ComponentHandle<Engine::Collider>(trigger);
    _entered = trigger->OnTriggerEnter.Subscribe([this](const Engine::TriggerContact& contact) { OnEntered(contact); });
  } else {
    Engine::Log::Error("Tutorial step anchor \"{}\" on \"{}\" has no trigger collider on its object", Id(),
                       GetGameObject().Name());
  }
  // Called last, so anything the base class sets off while enabling finds the subscription in
  // place.
  TutorialStepAnchor::OnEnable();
}

void TutorialStepTriggerAnchor::OnDisable() {
  _activated = false;
  StopListening();
  TutorialStepAnchor::OnDisable();
}

void TutorialStepTriggerAnchor::StopListening() {
  if (Engine::Collider* trigger = _trigger.Get(); trigger && _entered) trigger->OnTriggerEnter.Unsubscribe(_entered);
  // Clearing both makes a repeated call harmless, as when the destructor runs after OnDisable.
  _trigger = {};
  _entered = {};
}

void TutorialStepTriggerAnchor::OnEntered(const Engine::TriggerContact&) {
  if (_activated) Complete();
}

}  // namespace Implementations::Tutorial
