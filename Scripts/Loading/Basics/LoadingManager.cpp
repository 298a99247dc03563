/*
 * Runs scene switches as coroutines, one at a time. PostInitialize starts RunStartUp, which loads
 * the basic scenes and may then hand one set to Load; LoadGameplay and LoadMainMenu lead to Load
 * too. Load checks the set, holds _isLoading during the switch and turns a failure into a log line
 * and the menu fallback, while RunSwitch does the steps and reports failure by throwing.
 * _loadingData and _loadedScenes carry what one switch loaded to the next one's UnloadCurrentSet,
 * and FindRepeatedScene checks sets against _startUpScenes, filled at start.
 */
#include "Loading/Basics/LoadingManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Levels/Basics/LevelsManager.h"
#include "UI/Basics/IUiManager.h"
#include "UI/Specifics/LoadingScreen.h"

namespace Implementations::Loading {
namespace {

/// "the scene set 'Key'", or "an unnamed scene set" for one made outside the catalogue.
std::string Describe(const Engine::AssetCatalogue& catalogue, const std::shared_ptr<LoadingData>& data) {
  const std::string key = catalogue.KeyOf(data.get());
  return key.empty() ? std::string("an unnamed scene set") : "the scene set '" + key + "'";
}

}  // namespace

// The frame waits and the settle delay hold this source's token, so cancelling it is what stops
// them.
LoadingManager::~LoadingManager() { _lifetime.Cancel(); }

void LoadingManager::Construct(std::shared_ptr<LoadingConfig> loadingConfig, std::shared_ptr<UI::IUiManager> uiManager,
                               std::shared_ptr<Assets::AssetsManager> assetsManager,
                               std::shared_ptr<Levels::LevelsManager> levelsManager, Engine::SceneManager& scenes,
                               Engine::AssetCatalogue& catalogue) {
  _loadingConfig = std::move(loadingConfig);
  _uiManager = std::move(uiManager);
  _assetsManager = std::move(assetsManager);
  _levelsManager = std::move(levelsManager);
  // Borrowed, not owned: the scene manager and the catalogue must outlive this object, and both
  // must be set before PostInitialize, whose flow dereferences them.
  _scenes = &scenes;
  _catalogue = &catalogue;
}

void LoadingManager::PostInitialize() {
  // Kept in a member so that StartUpFlow can expose it; nothing here waits for it.
  _startUp = RunStartUp();
  _startUp.Forget();
}

Engine::Task<> LoadingManager::RunStartUp() {
  // The start scene and what it loaded before the flow began (the bootstrap scene).
  if (const std::string& start = _catalogue->StartScene(); !start.empty()) _startUpScenes.push_back(start);
  // The start scene may be listed twice this way, which is harmless because the list is only
  // searched.
  for (const Engine::Scene* scene : _scenes->LoadedScenes()) _startUpScenes.push_back(scene->Name());
  // This local pointer keeps the set alive, so the references into its list stay valid across the
  // waits below.
  const std::shared_ptr<LoadingData> basics = _loadingConfig->BasicsLoadingData();
  // Must run before the basic keys are added to _startUpScenes, or each basic scene would be found
  // as a repeat of itself.
  if (const std::string repeated = basics ? FindRepeatedScene(*basics) : std::string(); !repeated.empty()) {
    Engine::Log::Error("Skipping the basic scenes of {}: {}", Describe(*_catalogue, basics), repeated);
  } else if (basics) {
    // Every key is recorded before the first load, so a basic scene that then fails to load is
    // still barred from later sets.
    for (const LoadingParameters& parameters : basics->LoadingParametersList())
      _startUpScenes.push_back(parameters.AssetReference().Key());
    for (const LoadingParameters& parameters : basics->LoadingParametersList()) {
      const Engine::SceneHandle loaded = co_await LoadScene(parameters, {});
      if (!loaded)
        Engine::Log::Error("Basic scene '{}' did not load; the start-up goes on without it",
                           parameters.AssetReference().Key());
    }
  }
  // Read only once the basic scenes are done, so the flag still counts if set while they load.
  if (_skipInitialSceneSet) co_return;
  // The flow does not wait for this switch, so its end does not mean that the set is loaded.
  if (_levelsManager->AvailableLevel() > 1) Load(_loadingConfig->InitialLoadingData()).Forget();
  else Load(_loadingConfig->InitialTutorialLoadingData()).Forget();
}

Engine::Task<> LoadingManager::Load(std::shared_ptr<LoadingData> loadingData) {
  if (!loadingData) co_return;
  if (_isLoading) {
    Engine::Log::Warning("A scene switch is running: the switch to {} is refused", Describe(*_catalogue, loadingData));
    co_return;
  }
  if (const std::string repeated = FindRepeatedScene(*loadingData); !repeated.empty()) {
    // Refused before anything is unloaded: the running game stays as it is.
    Engine::Log::Error("The scene switch to {} is refused: {}", Describe(*_catalogue, loadingData), repeated);
    // The menu set is excluded because falling back from it to itself would be refused again
    // without end. _isLoading is still false here, so the fallback is not turned away as a second
    // switch.
    if (loadingData != _loadingConfig->InitialLoadingData()) {
      Engine::Log::Warning("Falling back to the main-menu scene set");
      LoadMainMenu();
    }
    co_return;
  }
  _isLoading = true;
  Engine::Log::Info("Switching to {}", Describe(*_catalogue, loadingData));
  bool completed = false;
  try {
    co_await RunSwitch(loadingData);
    // Reached only if RunSwitch returned normally; after a caught error it stays false and selects
    // the fallback below.
    completed = true;
  } catch (const Engine::OperationCanceled&) {
    // Cancellation comes with the destructor, so it must leave before the code below touches
    // members or starts the menu set. This handler stands first to keep a cancelled switch from
    // being logged as a failure.
    throw;
  } catch (const std::exception& error) {
    Engine::Log::Error("The scene switch to {} stopped: {}", Describe(*_catalogue, loadingData), error.what());
  }
  HideLoadingScreen();
  // Must be cleared before LoadMainMenu below, whose Load would otherwise be refused as a second
  // switch.
  _isLoading = false;
  // A set that did not load whole leaves nothing to play: the menu set takes over.
  if (!completed && loadingData != _loadingConfig->InitialLoadingData()) {
    Engine::Log::Warning("Falling back to the main-menu scene set");
    LoadMainMenu();
  }
}

Engine::Task<> LoadingManager::RunSwitch(std::shared_ptr<LoadingData> loadingData) {
  const Engine::CancellationToken token = _lifetime.Token();
  // Awaited before anything is unloaded, so that the screen already covers the removal of the old
  // scenes.
  _loadingScreen = co_await _uiManager->ShowUiElement<UI::LoadingScreen>(kLoadingScreenLayer);
  if (!_loadingScreen) Engine::Log::Warning("The loading screen could not be shown; the switch goes on without it");
  // The settle delay at the end runs on game time, so a time scale of 0 left by a paused game
  // would keep it from ending.
  Engine::Time::SetTimeScale(1.0f);
  try {
    _assetsManager->RevokeQueuedContracts();
  } catch (const std::exception& error) {
    // Releasing the last scenes' assets is cleanup: the switch goes on.
    Engine::Log::Error("Releasing the assets of the last scenes failed: {}", error.what());
  }
  // Has to come before the two assignments below, because it reads the old set and its handles
  // from those members.
  co_await UnloadCurrentSet();

  _loadingData = loadingData;
  const std::vector<LoadingParameters>& scenes = loadingData->LoadingParametersList();
  // Starts with an empty handle per scene and fills each after its load. If the second of three
  // scenes fails, only the first handle is set, and the next switch unloads just that one.
  _loadedScenes.assign(scenes.size(), Engine::SceneHandle{});
  for (const auto& contract : loadingData->PreloadContracts())
    co_await _assetsManager->PreloadAsset<Engine::ISerializable>(contract);

  const float count = static_cast<float>(scenes.size());
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const float done = static_cast<float>(i);
    // Each scene gets an equal share of the bar. With 4 scenes, the second one (i = 1) at half its
    // load gives 1/4 + 0.5/4 = 0.375. An empty set never enters the loop, so count is not 0 here.
    const Engine::SceneHandle loaded =
        co_await LoadScene(scenes[i], [this, done, count](float fraction) { SetProgress(done / count + fraction / count); });
    // Load catches this, logs it and chooses the fallback; the remaining scenes are not tried.
    if (!loaded) throw std::runtime_error("scene '" + scenes[i].AssetReference().Key() + "' did not load");
    _loadedScenes[i] = loaded;
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  }
  co_await Engine::Delay(kSettleDelaySeconds, token);
}

Engine::Task<Engine::SceneHandle> LoadingManager::LoadScene(const LoadingParameters& parameters,
                                                            std::function<void(float)> onProgress) {
  // Copied before the first wait: the caller's set may be replaced meanwhile.
  const std::string key = parameters.AssetReference().Key();
  const bool isActive = parameters.IsActive();
  Engine::SceneManager& scenes = *_scenes;
  const Engine::Operation<Engine::SceneHandle> load = scenes.LoadSceneAsync(key, parameters.LoadSceneMode());
  // Polls once per frame. A load that is already done skips the loop and reports no progress.
  while (!load.IsDone()) {
    if (onProgress) onProgress(load.Progress());
    co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  }
  if (!load.Succeeded()) co_return Engine::SceneHandle{};  // the scene layer logged why
  if (isActive)
    if (Engine::Scene* scene = scenes.FindScene(load.Result())) scenes.SetActiveScene(*scene);
  Engine::Log::Info("Scene '{}' loaded", key);
  co_return load.Result();
}

Engine::Task<> LoadingManager::UnloadCurrentSet() {
  if (!_loadingData) co_return;
  // Local copies keep the set and its handles valid during the waits, whatever happens to the
  // members.
  const std::shared_ptr<LoadingData> previous = _loadingData;
  const std::vector<Engine::SceneHandle> loaded = _loadedScenes;
  const std::vector<LoadingParameters>& scenes = previous->LoadingParametersList();
  Engine::SceneManager& manager = *_scenes;
  for (std::size_t i = 0; i < scenes.size() && i < loaded.size(); ++i) {
    // Despite the name, true means that the scene stays loaded.
    if (scenes[i].IsUnloadable()) continue;
    // Not loaded, or replaced by a scene loaded in single mode.
    Engine::Scene* scene = manager.FindScene(loaded[i]);
    if (scene == nullptr) continue;
    // Scenes are unloaded one after another: the next unload starts only when this one is done.
    const Engine::Operation<Engine::SceneHandle> unload = manager.UnloadSceneAsync(*scene);
    while (!unload.IsDone()) co_await Engine::NextFrame(Engine::FramePhase::Update, _lifetime.Token());
  }
}

// Tests each key against the start-up scenes first, then against the earlier entries of its own
// set. For keys A, B, A the third entry matches the first, and the message names A.
std::string LoadingManager::FindRepeatedScene(const LoadingData& loadingData) const {
  const std::vector<LoadingParameters>& scenes = loadingData.LoadingParametersList();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const std::string& key = scenes[i].AssetReference().Key();
    if (std::find(_startUpScenes.begin(), _startUpScenes.end(), key) != _startUpScenes.end())
      return "it would load the scene '" + key + "' again, which the start-up has loaded, and start the game over";
    for (std::size_t j = 0; j < i; ++j)
      if (scenes[j].AssetReference().Key() == key) return "it names the scene '" + key + "' twice";
  }
  return {};
}

void LoadingManager::SetProgress(float fraction) const {
  // Without a live screen the handle yields null and the progress is dropped, so a switch can run
  // with no screen.
  if (UI::LoadingScreen* screen = _loadingScreen.Get()) screen->SetProgress(fraction);
}

void LoadingManager::HideLoadingScreen() {
  // Index 0 is taken as no screen, and the UI manager is then not called.
  if (_loadingScreen.Index() != 0) _uiManager->HideUiElement(_loadingScreen);
}

// Missing level data or a set that cannot be loaded is logged and leaves the current scenes
// running, without the menu fallback that Load applies.
void LoadingManager::LoadGameplay() {
  const int level = _levelsManager->CurrentLevel();
  const std::shared_ptr<Levels::LevelData> data = _levelsManager->GetCurrentLevelData();
  if (!data) {
    Engine::Log::Error("Cannot load level {}: the levels config has no data for it", level);
    return;
  }
  const std::string& key = data->LoadingDataKey();
  std::shared_ptr<LoadingData> loadingData;
  try {
    Engine::AssetCatalogue& catalogue = *_catalogue;
    loadingData = catalogue.Load<LoadingData>(key);
    // The switch holds the set; the catalogue need not.
    catalogue.Release(key);
  } catch (const std::exception& error) {
    Engine::Log::Error("Cannot load the scene set '{}' of level {}: {}", key, level, error.what());
    return;
  }
  Load(std::move(loadingData)).Forget();
}

void LoadingManager::LoadMainMenu() { Load(_loadingConfig->InitialLoadingData()).Forget(); }

}  // namespace Implementations::Loading
