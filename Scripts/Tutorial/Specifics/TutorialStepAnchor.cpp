/*
 * Ties one step's behaviours to the tutorial manager while the anchor is enabled. Registration
 * needs both OnEnable and Construct; if enabling comes first, a task polls each frame until
 * construction is done. The flags exist because a behaviour may disable this anchor in the middle
 * of Activate, and OnDisable has to tell that from a disable that comes from outside.
 */
#include "Tutorial/Specifics/TutorialStepAnchor.h"

#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

void TutorialStepAnchor::Construct(TutorialManager& tutorialManager, Engine::Resolver& resolver) {
  for (const auto& behavior : _tutorialStepBehaviors)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(behavior.get())) resolver.Inject(*injectable);
  // Set after the injection loop, so registration, which waits for _isConstructed, finds the
  // behaviours already injected.
  _tutorialManager = &tutorialManager;
  _isConstructed = true;
}

void TutorialStepAnchor::Activate() {
  _behaviorsActive = true;
  // Only the outermost call clears _activating, so a nested Activate does not end the outer pass
  // early.
  const bool outer = !_activating;
  _activating = true;
  for (const auto& behavior : _tutorialStepBehaviors) behavior->Activate();
  if (outer) _activating = false;
}

void TutorialStepAnchor::Deactivate() {
  _behaviorsActive = false;
  for (const auto& behavior : _tutorialStepBehaviors) behavior->Deactivate();
}

void TutorialStepAnchor::Complete() {
  if (_tutorialManager) _tutorialManager->CompleteTutorialStep(_id);
}

void TutorialStepAnchor::OnEnable() {
  _isActive = true;
  if (_isConstructed) Register();
  else RegisterWhenConstructed().Forget();
}

Engine::Task<> TutorialStepAnchor::RegisterWhenConstructed() {
  while (!_isConstructed && _isActive) co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
  // The wait also ends when the anchor is disabled, in which case nothing is registered.
  if (_isActive && _isConstructed) Register();
}

void TutorialStepAnchor::Register() {
  if (_isRegistered) return;
  // Set before the call, so a disable during registration still unregisters; OnDisable then clears
  // the flag and OnRegistered below is skipped.
  _isRegistered = true;
  _tutorialManager->RegisterTutorialAnchor(*this);
  if (_isRegistered) OnRegistered();
}

void TutorialStepAnchor::OnDisable() {
  _isActive = false;
  if (!_isConstructed || !_isRegistered) return;
  OnUnregistering();
  _isRegistered = false;
  _tutorialManager->UnregisterTutorialAnchor(*this);
  // A step whose own behaviours hide its anchor meant to: what they did stays.
  if (_behaviorsActive && !_activating) {
    _behaviorsActive = false;
    for (const auto& behavior : _tutorialStepBehaviors) behavior->Release();
  }
}

void TutorialStepAnchor::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  archive.Field("_id", _id);
  archive.Field("_tutorialStepBehaviors", _tutorialStepBehaviors);
  // The checks below apply to loaded content, so saving an unfinished anchor does not fail.
  if (!archive.IsReading()) return;
  if (_id.empty()) archive.Fail("expected \"_id\" to name a tutorial step, found an empty id");
  for (const auto& behavior : _tutorialStepBehaviors)
    if (!behavior) archive.Fail("expected every entry of \"_tutorialStepBehaviors\" to be a step behaviour, found null");
}

}  // namespace Implementations::Tutorial
