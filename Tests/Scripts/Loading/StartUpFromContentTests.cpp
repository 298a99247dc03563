/*
 * Runs the whole start-up as the installers wire it, with the game's own content, once without
 * saved levels and once with a saved record. The services are taken from the root resolver, the
 * world is stepped until the flow ends, and the loading screen is sampled after each frame on the
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Services/Assets/Basics/IAssetsService.h"
#include "Support/StartUpWorld.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"

using namespace Implementations;

namespace {

std::vector<std::string> LoadedScenes(const Engine::SceneManager& scenes) {
  std::vector<std::string> names;
  for (Engine::Scene* scene : scenes.LoadedScenes()) names.push_back(scene->Name());
  return names;
}

TEST(StartUpFromContent, TheInstallersRunTheFlowOfTheGamesContent) {
  struct Case {
    const char* savedLevels;  // null: a first start
    std::vector<std::string> scenes;
    std::size_t preloads;  // templates the set preloads, held until the next switch
  };
  for (const Case& c : {Case{nullptr, {"Untitled", "Basic", "Sample"}, 0},
                        Case{"[1,2,1]", {"Untitled", "Basic", "MainMenu"}, 0}}) {
    // A null pointer marks the first start, so it is replaced by a readable label here.
    SCOPED_TRACE(c.savedLevels ? c.savedLevels : "first start");
    TestSupport::StartUpWorld startUp(c.savedLevels);
    TestSupport::SceneWorld& world = startUp.World();
    Engine::Resolver* root = &startUp.Root();
    EXPECT_NE(root->Resolve<Services::Assets::IAssetsService>(), nullptr);
    const auto assets = root->Resolve<Assets::AssetsManager>();
    ASSERT_NE(assets, nullptr);
    const auto ui = root->Resolve<UI::UiManager>();
    // The interface and the class must resolve to one object, or screens shown through one would
    // be missing from the other.
    EXPECT_EQ(root->Resolve<UI::IUiManager>(), ui);
    const auto loading = root->Resolve<Loading::LoadingManager>();
    std::vector<float> progressSeen;  // the screen's progress each frame it is shown on layer 10
    for (int i = 0; i < 300 && (!loading->StartUpFlow().IsCompleted() || loading->IsLoading()); ++i) {
      world.Step();
      if (auto* screen = ui->GetUiElement<UI::LoadingScreen>()) {
        ASSERT_NE(screen->Container(), nullptr);
        EXPECT_EQ(screen->Container()->LayerOrder(), 10);
        EXPECT_TRUE(screen->GetGameObject().ActiveInHierarchy());
        // Repeated values are skipped but a drop is kept: 0.5 followed by 0.2 would be stored and
        // break the sorted check below.
        if (progressSeen.empty() || progressSeen.back() != screen->Progress())
          progressSeen.push_back(screen->Progress());
      }
    }
    ASSERT_FALSE(loading->IsLoading());
    EXPECT_EQ(LoadedScenes(world.scenes), c.scenes);
    EXPECT_EQ(ui->GetUiElement<UI::LoadingScreen>(), nullptr) << "the loading screen is hidden again";
    ASSERT_FALSE(progressSeen.empty()) << "the loading screen was shown during the switch";
    // With the list sorted, the last value is the largest, so this rules out a screen that stayed
    // at zero.
    EXPECT_GT(progressSeen.back(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progressSeen.begin(), progressSeen.end())) << "the progress only grows";
    EXPECT_EQ(ui->Containers().size(), 6u);
    EXPECT_EQ(assets->QueuedContracts().size(), c.preloads);
  }
}

}  // namespace
