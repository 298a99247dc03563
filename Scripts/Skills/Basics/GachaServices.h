#pragma once

namespace Implementations::Levels {
class LevelsManager;
}

namespace Implementations::Skills {

class GachaManager;
class IGameplayRun;
class ILevelupScreen;
class IWavesProgress;
class UpgradeGameplayManager;

/// The collaborators of one level's draw, owned elsewhere (the container, the level
/// scene) and alive while the draw controller is. `wavesProgress` may be null: no wave
/// has been passed and the level has none.
struct GachaServices {
  GachaManager* gachaManager = nullptr;
  UpgradeGameplayManager* upgradeGameplayManager = nullptr;
  Levels::LevelsManager* levelsManager = nullptr;
  IGameplayRun* gameplayRun = nullptr;
  const IWavesProgress* wavesProgress = nullptr;
  ILevelupScreen* levelupScreen = nullptr;
};

}  // namespace Implementations::Skills
