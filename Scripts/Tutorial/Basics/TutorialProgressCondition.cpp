/*
 * Ties a condition to one of the tutorial's completion events and rechecks it when the followed id
 * is raised.
 */
#include "Tutorial/Basics/TutorialProgressCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

void TutorialProgressCondition::Initialize() {
  if (Initialized()) return;
  MarkInitialized();
  // A condition satisfied earlier starts inactive and does not subscribe.
  SetActive(!WasSatisfied());
  if (_tutorialManager && IsActive()) {
    _followed = &Completions(*_tutorialManager);
    _completed = _followed->Subscribe([this](const std::string& id) {
      if (id == FollowedId()) CheckSatisfying();
    });
  }
  // Covers progress made before the subscription, for which no event will come.
  CheckSatisfying();
}

void TutorialProgressCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
  OnChanged.Raise();
}

void TutorialProgressCondition::Unsubscribe() {
  if (_followed && _completed) _followed->Unsubscribe(_completed);
  // Clearing both makes a second call, such as the destructor's, harmless.
  _followed = nullptr;
  _completed = {};
}

void TutorialProgressCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  archive.Field("_sequenceId", _sequenceId);
}

}  // namespace Implementations::Tutorial
