/*
 * Copies the wave count announced by the gameplay controller into the condition's current value.
 * `Initialize` subscribes, while `Satisfy` and the destructor unsubscribe. Both sides resolve the
 * controller handle anew and skip the controller call when it gives null.
 */
#include "Conditions/Specifics/WavePassedCondition.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"

namespace Implementations::Conditions {

WavePassedCondition::~WavePassedCondition() { Unsubscribe(); }

void WavePassedCondition::SetGameplayController(Gameplay::GameplayController* controller) {
  // Only the handle is stored and no subscription is made or moved, so the controller must be set
  // before `Initialize` to be followed.
  _gameplayController = Engine::ComponentHandle<Gameplay::GameplayController>(controller);
}

void WavePassedCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  if (IsSatisfying()) return;
  // The value is replaced, not added to: events carrying 1, 2 and 3 leave 3, not 6.
  if (auto* controller = _gameplayController.Get(); controller && !_wavePassed)
    _wavePassed = controller->OnWavePasssed.Subscribe([this](int wavesPassed) { SetCurrentValue(wavesPassed); });
}

void WavePassedCondition::Satisfy() {
  ValueCondition<int>::Satisfy();
  Unsubscribe();
}

void WavePassedCondition::Unsubscribe() {
  if (auto* controller = _gameplayController.Get(); controller && _wavePassed) controller->OnWavePasssed.Unsubscribe(_wavePassed);
  _wavePassed = {};
}

std::shared_ptr<Condition> WavePassedCondition::CopyInstance() const {
  auto copy = std::make_shared<WavePassedCondition>();
  CopyFlagsTo(*copy);
  CopyTargetTo(*copy);
  return copy;
}

void WavePassedCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  archive.Field("_gameplayController", _gameplayController);
}

}  // namespace Implementations::Conditions
