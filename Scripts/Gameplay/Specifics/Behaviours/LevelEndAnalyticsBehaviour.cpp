/*
 * Holds the template bodies behind both level-end steps; Won is fixed at compile time and goes
 * straight into the report.
 */
#include "Gameplay/Specifics/Behaviours/LevelEndAnalyticsBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

template <bool Won>
Engine::Task<bool> LevelEndAnalyticsBehaviour<Won>::Execute(Engine::CancellationToken) {
  // A step that was never injected reports nothing, yet returns true.
  if (_analytics == nullptr || _levelsManager == nullptr) co_return true;
  const GameplayController* controller = _gameplayController.Get();
  const float score = controller ? static_cast<float>(controller->WavesPassed()) : 0.0f;
  _analytics->OnGameFinished(Won, score, _levelsManager->CurrentLevel());
  co_return true;
}

template <bool Won>
void LevelEndAnalyticsBehaviour<Won>::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
}

// The header declares both instantiations extern, so they must be emitted here, where the bodies
// are visible; otherwise users of either step fail to link.
template class LevelEndAnalyticsBehaviour<true>;
template class LevelEndAnalyticsBehaviour<false>;

}  // namespace Implementations::Gameplay
