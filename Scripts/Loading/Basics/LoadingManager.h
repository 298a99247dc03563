#pragma once

#include <memory>
#include <vector>

#include "Engine/Injection/IPostInitializable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Loading/Basics/LoadingConfig.h"

namespace Implementations::Assets {
class AssetsManager;
}  // namespace Implementations::Assets

namespace Implementations::Levels {
class LevelsManager;
}  // namespace Implementations::Levels

namespace Implementations::UI {
class IUiManager;
class LoadingScreen;
}  // namespace Implementations::UI

namespace Engine {
class AssetCatalogue;
class SceneManager;
}  // namespace Engine

namespace Implementations::Loading {

/// Owns the scene flow of the run. At start it loads the basic scenes, which
/// stay for the whole run, then the main-menu set when the available level is
/// above 1, else the tutorial set. Every later switch replaces the current set
/// behind the loading screen (layer 10): time scale 1, the queued contracts
/// revoked, the old set's scenes unloaded (those marked unloadable stay), the
/// new set's templates preloaded, its scenes loaded one by one with the
/// progress on the screen, half a second of game time, the screen hidden.
///
/// One switch runs at a time: a `Load` asked for while one runs is refused
/// with a warning. A scene that fails to load ends the switch at once: the
/// failure is logged, the screen is hidden, and a set other than the menu set
/// falls back to the menu set.
///
/// A set that names a scene of the start-up (the catalogue's start scene, the
/// scenes loaded when the flow starts, such as the bootstrap scene, and the
/// basic scenes) or one scene twice would start the game over and over: it is
/// refused with an error naming the set and the scene before anything is
/// unloaded, and ends as a failed switch does. A basic set of that kind is
/// skipped whole.
class LoadingManager : public Engine::IPostInitializable {
 public:
  /// The layer the loading screen is shown on.
  static constexpr int kLoadingScreenLayer = 10;
  /// Game time the loading screen stays up after the last scene, in seconds.
  static constexpr double kSettleDelaySeconds = 0.5;

  LoadingManager() = default;
  /// Ends a running flow or switch, as cancelled.
  ~LoadingManager() override;
  LoadingManager(const LoadingManager&) = delete;
  LoadingManager& operator=(const LoadingManager&) = delete;

  void Construct(std::shared_ptr<LoadingConfig> loadingConfig, std::shared_ptr<UI::IUiManager> uiManager,
                 std::shared_ptr<Assets::AssetsManager> assetsManager,
                 std::shared_ptr<Levels::LevelsManager> levelsManager, Engine::SceneManager& scenes,
                 Engine::AssetCatalogue& catalogue);

  /// Starts the start-up flow and returns at once. It runs after every
  /// initialise step, so the levels record is loaded when the flow reads it.
  void PostInitialize() override;

  /// Switches to the given scene set; completes once the loading screen is
  /// hidden again. An absent set, or one asked for while a switch runs, changes nothing.
  Engine::Task<> Load(std::shared_ptr<LoadingData> loadingData);
  /// Switches to the set of the current level's data; does not wait.
  void LoadGameplay();
  /// Switches to the main-menu set; does not wait.
  void LoadMainMenu();

  /// True while a switch runs.
  bool IsLoading() const { return _isLoading; }
  /// The set loaded by the last switch; null until the first one.
  const std::shared_ptr<LoadingData>& CurrentLoadingData() const { return _loadingData; }
  /// The start-up flow, once `PostInitialize` has started it.
  const Engine::Task<>& StartUpFlow() const { return _startUp; }
  /// Makes the start-up flow end after the basic scenes, without the first-start or
  /// menu set: for a caller that loads a set of its own (a level asked on the command line).
  /// Call it before the basic scenes have loaded.
  void SkipInitialSceneSet() { _skipInitialSceneSet = true; }

 private:
  Engine::Task<> RunStartUp();
  Engine::Task<> RunSwitch(std::shared_ptr<LoadingData> loadingData);
  /// Loads one scene, calling `onProgress` with its fraction once per frame until
  /// it is done; the scene loaded, or none after a failure (logged).
  Engine::Task<Engine::SceneHandle> LoadScene(const LoadingParameters& parameters,
                                              std::function<void(float)> onProgress);
  Engine::Task<> UnloadCurrentSet();
  /// Why the set must not load (naming the scene), or empty when it may.
  std::string FindRepeatedScene(const LoadingData& loadingData) const;
  void SetProgress(float fraction) const;
  void HideLoadingScreen();

  std::shared_ptr<LoadingConfig> _loadingConfig;
  std::shared_ptr<UI::IUiManager> _uiManager;
  std::shared_ptr<Assets::AssetsManager> _assetsManager;
  std::shared_ptr<Levels::LevelsManager> _levelsManager;
  Engine::SceneManager* _scenes = nullptr;
  Engine::AssetCatalogue* _catalogue = nullptr;
  std::shared_ptr<LoadingData> _loadingData;             // never the basic set
  std::vector<Engine::SceneHandle> _loadedScenes;        // of `_loadingData`, one per scene, none when not loaded
  std::vector<std::string> _startUpScenes;               // keys a set must not load again
  Engine::ComponentHandle<UI::LoadingScreen> _loadingScreen;
  bool _isLoading = false;
  bool _skipInitialSceneSet = false;
  Engine::Task<> _startUp;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::Loading
