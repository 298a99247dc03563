#include "Tutorial/Basics/TutorialStepCompletedCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

TutorialStepCompletedCondition::~TutorialStepCompletedCondition() { Unsubscribe(); }

void TutorialStepCompletedCondition::Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

bool TutorialStepCompletedCondition::IsSatisfying() const {
  return _tutorialManager && _tutorialManager->IsTutorialStepCompleted(_sequenceId, _stepId);
}

void TutorialStepCompletedCondition::Initialize() {
  if (Initialized()) return;
  MarkInitialized();
  SetActive(!WasSatisfied());
  if (_tutorialManager && IsActive())
    _completed = _tutorialManager->OnStepCompleted.Subscribe([this](const std::string& id) {
      if (id == _stepId) CheckSatisfying();
    });
  CheckSatisfying();
}

void TutorialStepCompletedCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
  OnChanged.Raise();
}

void TutorialStepCompletedCondition::Unsubscribe() {
  if (_tutorialManager && _completed) _tutorialManager->OnStepCompleted.Unsubscribe(_completed);
  _completed = {};
}

std::shared_ptr<Conditions::Condition> TutorialStepCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<TutorialStepCompletedCondition>(_sequenceId, _stepId);
  CopyFlagsTo(*copy);
  return copy;
}

void TutorialStepCompletedCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.Field("_sequenceId", _sequenceId);
  archive.Field("_stepId", _stepId);
}

}  // namespace Implementations::Tutorial
