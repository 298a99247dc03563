// What the window's reports do to the application: quit, pause, screen size, keys, pointers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Input/PointerSource.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/WindowEventRouter.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Puts a router between a real application and a pointer source, over a temporary data folder. A
// test feeds window events to the router and reads the outcome from the application, the screen
// and the pointers.
class WindowEventRouterTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "router-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so the string must be writable
    // and the path is taken from it only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    app = std::make_unique<Application>(ApplicationOptions{.dataDir = dataDir});
    pointers = std::make_unique<PointerSource>(app->Loop());
    router = std::make_unique<WindowEventRouter>(*app, *pointers);
    app->OnPauseChanged.Subscribe([this](bool paused) { pauses.push_back(paused); });
  }
  void TearDown() override {
    // Reverse order of construction: the router was built on the other two, and the pointer source
    // on the application's loop.
    router.reset();
    pointers.reset();
    app.reset();
    // The screen size is static and outlives the fixture, so a resize in one test would otherwise
    // carry over into the next.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    fs::remove_all(dataDir);
  }

  fs::path dataDir;
  std::unique_ptr<Application> app;
  std::unique_ptr<PointerSource> pointers;
  std::unique_ptr<WindowEventRouter> router;
  // Keeps the whole history rather than the last state, so a repeated notification shows up as an
  // extra element.
  std::vector<bool> pauses;
};

TEST_F(WindowEventRouterTest, FocusPausesAndResumesOnceEachWayAndCloseQuitsCleanly) {
  for (WindowEventKind kind : {WindowEventKind::FocusLost, WindowEventKind::FocusLost, WindowEventKind::FocusGained,
                               WindowEventKind::FocusGained, WindowEventKind::FocusLost})
    router->Route({.kind = kind});
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true})) << "a repeated report raises nothing";
  EXPECT_FALSE(app->IsQuitRequested());
  router->Route({.kind = WindowEventKind::CloseRequested});
  EXPECT_TRUE(app->IsQuitRequested());
  EXPECT_EQ(app->ExitCode(), 0) << "closing the window is no failure";
}

TEST_F(WindowEventRouterTest, ResizeKeysAndPointersReachTheScreenTheKeyStateAndThePointers) {
  router->Route({.kind = WindowEventKind::Resized, .widthPixels = 720, .heightPixels = 1280});
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_EQ(Screen::Height(), 1280);
  router->Route({.kind = WindowEventKind::KeyDown, .key = Key::W});
  router->Route({.kind = WindowEventKind::PointerDown, .pointerId = 0, .positionPixels = {5, 6}});
  router->Route({.kind = WindowEventKind::PointerDown, .pointerId = 2, .positionPixels = {50, 60}});
  // The screen size was readable straight after routing, but keys and pointers are checked once a
  // frame has run, since their state is kept per frame.
  app->Loop().RunVirtualFrame();
  EXPECT_TRUE(app->Keys().WasPressedThisFrame(Key::W));
  ASSERT_EQ(pointers->Pressed().size(), 2u);
  // The list is indexed by position and not by pointer id: pointer 2 is the second element.
  EXPECT_EQ(pointers->Pressed()[1].positionPixels, glm::vec2(50, 60));

  router->Route({.kind = WindowEventKind::KeyUp, .key = Key::W});
  router->Route({.kind = WindowEventKind::PointerMove, .pointerId = 0, .positionPixels = {7, 8}});
  router->Route({.kind = WindowEventKind::PointerUp, .pointerId = 2, .positionPixels = {50, 60}});
  app->Loop().RunVirtualFrame();
  EXPECT_TRUE(app->Keys().WasReleasedThisFrame(Key::W));
  // Pointer 2 was lifted, which leaves pointer 0 at the place it moved to in the same frame.
  ASSERT_EQ(pointers->Pressed().size(), 1u);
  EXPECT_EQ(pointers->Pressed()[0].positionPixels, glm::vec2(7, 8));

  // A hovering touch 3 passes as a hover; the held mouse's hover is a move.
  router->Route({.kind = WindowEventKind::PointerHover, .pointerId = 3, .positionPixels = {1, 2}});
  router->Route({.kind = WindowEventKind::PointerHover, .pointerId = 0, .positionPixels = {9, 9}});
  app->Loop().RunVirtualFrame();
  // Only this frame's two reports are listed; the downs, moves and ups of the earlier frames are
  // gone.
  ASSERT_EQ(pointers->Reports().size(), 2u);
  EXPECT_EQ(pointers->Reports()[0].phase, PointerPhase::Hover);
  EXPECT_EQ(pointers->Reports()[1].phase, PointerPhase::Move);
  // Pointer 0 was never lifted, so its hover also updates the pressed position.
  EXPECT_EQ(pointers->Pressed()[0].positionPixels, glm::vec2(9, 9));
}

}  // namespace
