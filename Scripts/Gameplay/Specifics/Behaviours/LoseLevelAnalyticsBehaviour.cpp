/*
 * Reports the current level as lost, with the waves passed as the score, through the injected
 * analytics service.
 */
#include "Gameplay/Specifics/Behaviours/LoseLevelAnalyticsBehaviour.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

Engine::Task<bool> LoseLevelAnalyticsBehaviour::Execute(Engine::CancellationToken) {
  // Without injected services the report is skipped and the step still returns true.
  if (_analytics == nullptr || _levelsManager == nullptr) co_return true;
  const GameplayController* controller = _gameplayController.Get();
  // Seven waves passed give 7.0; a missing controller gives 0.
  const float score = controller ? static_cast<float>(controller->WavesPassed()) : 0.0f;
  _analytics->OnGameFinished(false, score, _levelsManager->CurrentLevel());
  co_return true;
}

void LoseLevelAnalyticsBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
}

}  // namespace Implementations::Gameplay
