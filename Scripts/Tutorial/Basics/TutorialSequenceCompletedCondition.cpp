#include "Tutorial/Basics/TutorialSequenceCompletedCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

TutorialSequenceCompletedCondition::~TutorialSequenceCompletedCondition() { Unsubscribe(); }

void TutorialSequenceCompletedCondition::Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

bool TutorialSequenceCompletedCondition::IsSatisfying() const {
  return _tutorialManager && _tutorialManager->IsTutorialSequenceCompleted(_sequenceId);
}

void TutorialSequenceCompletedCondition::Initialize() {
  if (Initialized()) return;
  MarkInitialized();
  SetActive(!WasSatisfied());
  if (_tutorialManager && IsActive())
    _completed = _tutorialManager->OnSequenceCompleted.Subscribe([this](const std::string& id) {
      if (id == _sequenceId) CheckSatisfying();
    });
  CheckSatisfying();
}

void TutorialSequenceCompletedCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
  OnChanged.Raise();
}

void TutorialSequenceCompletedCondition::Unsubscribe() {
  if (_tutorialManager && _completed) _tutorialManager->OnSequenceCompleted.Unsubscribe(_completed);
  _completed = {};
}

std::shared_ptr<Conditions::Condition> TutorialSequenceCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<TutorialSequenceCompletedCondition>(_sequenceId);
  CopyFlagsTo(*copy);
  return copy;
}

void TutorialSequenceCompletedCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.Field("_sequenceId", _sequenceId);
}

}  // namespace Implementations::Tutorial
