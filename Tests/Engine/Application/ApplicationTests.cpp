// The application: the run, its quit (requested or signalled) and pause notifications.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Time/Time.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh data directory of its own, so files written by one test cannot be read
// by another.
class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and the
    // path is taken from that string only after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "application-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // Quits from inside frame `frame` through `quit`, and records what the run raised.
  std::vector<std::string> RunUntilQuitAt(Application& app, std::uint64_t frame, const std::function<void()>& quit,
                                          int& framesRun) {
    // Both handlers refer to this local log, and the first also to `quit`, so they are valid only
    // for the run below. Pass in an application that has not run yet and do not run it again.
    std::vector<std::string> log;
    app.Loop().AddHandler(FramePhase::Update, PhaseOrder::Components, [&] {
      log.push_back("frame " + std::to_string(Time::FrameCount()));
      if (Time::FrameCount() == frame) quit();
    });
    // The count has already moved past the last frame when quit is raised: a quit requested in
    // frame 2 logs "frame 2" and then "quit after 3 frames".
    app.OnQuit.Subscribe([&] { log.push_back("quit after " + std::to_string(Time::FrameCount()) + " frames"); });
    framesRun = app.Run({});
    return log;
  }

  fs::path dataDir;
};

}  // namespace

TEST_F(ApplicationTest, AQuitRequestEndsTheRunAfterThatFrameAndRaisesQuitOnce) {
  struct Case {
    const char* how;
    std::function<void(Application&)> quit;
    int exitCode = 0;  // the first failure reported is kept
  };
  const Case cases[] = {
      {"RequestQuit", [](Application& app) { app.RequestQuit(); }},
      {"SIGTERM", [](Application&) { std::raise(SIGTERM); }},
      {"SIGINT", [](Application&) { std::raise(SIGINT); }},
      {"RequestQuit with failures",
       [](Application& app) {
         // The later 4 and the request without an argument both leave the 3 in place.
         app.RequestQuit(3);
         app.RequestQuit(4);
         app.RequestQuit();
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Built anew for each case, so the signal handlers are installed and removed per case, and
    // none is left when the handler is queried after the loop.
    Application app({.dataDir = dataDir});
    app.InstallSignalHandlers();
    int framesRun = 0;
    std::vector<std::string> log = RunUntilQuitAt(
        app, 2, [&] { c.quit(app); }, framesRun);
    // A quit in frame 2 lets that frame finish, so frames 0, 1 and 2 have run.
    EXPECT_EQ(framesRun, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "quit after 3 frames"}));
    EXPECT_EQ(app.ExitCode(), c.exitCode);
  }
  struct sigaction current {};
  // With a null new action, sigaction only reports the current one. The expectation relies on
  // SIGTERM having had its default handler before the test.
  sigaction(SIGTERM, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_DFL) << "the previous handler is back once the application is gone";
}

TEST_F(ApplicationTest, AFrameLimitEndsTheRunWithTheQuitNotificationAndItsWritesOnDisk) {
  Application app({.version = "1.2.3", .dataDir = dataDir});
  EXPECT_EQ(Application::Current(), &app);
  // The write is started from the quit handler and nobody waits for its result here. The file is
  // read while the application still exists, so Run itself has to finish pending writes before it
  // returns; leaving that to the destructor would be too late.
  app.OnQuit.Subscribe([&] { app.Storage().WriteAllTextAsync("Playtime", "2").Forget(); });
  EXPECT_EQ(app.Run({.frameLimit = 120}), 120);
  EXPECT_EQ(Time::FrameCount(), 120u);
  std::ifstream file(dataDir / "Playtime");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "2");
}

TEST_F(ApplicationTest, PauseChangesAreRaisedInBothDirectionsOncePerChange) {
  Application app({.dataDir = dataDir});
  std::vector<bool> changes;
  app.OnPauseChanged.Subscribe([&](bool paused) { changes.push_back(paused); });
  app.SetPaused(true);
  // Repeating the current state raises nothing, so four calls give three changes.
  app.SetPaused(true);
  app.SetPaused(false);
  app.SetPaused(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(app.IsPaused());
}

TEST_F(ApplicationTest, GoingToTheBackgroundReturnsWithThePauseHandlersWritesOnDisk) {
  Application app({.dataDir = dataDir});
  app.OnPauseChanged.Subscribe(
      [&](bool paused) { app.Storage().WriteAllTextAsync("Paused", paused ? "yes" : "no").Forget(); });
  // No frame runs and nothing is flushed by the test, so the file can only be there if SetPaused
  // waits for the write its handler started.
  app.SetPaused(true);
  std::ifstream file(dataDir / "Paused");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "yes");
}

TEST_F(ApplicationTest, OnlyAFailedWriteAtQuitCountsAsAFailedSaveAtQuit) {
  struct Case {
    const char* before;  // written and finished before the quit; "" for none
    const char* atQuit;
    bool failed;
  };
  // The second case fails a write before the quit and must still report false; the third fails the
  // same write from the quit handler and must report true.
  const Case cases[] = {{"", "Quit", false}, {"Blocked", "Quit", false}, {"", "Blocked", true}};
  // A folder where the file should be: the rename over it fails, even for root.
  fs::create_directories(dataDir / "Blocked" / "inside");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.atQuit);
    Application app({.dataDir = dataDir});
    if (c.before[0] != '\0') app.Storage().WriteAllTextAsync(c.before, "early").Forget();
    // Settles the early write before the run starts, so that its failure cannot be counted among
    // the writes made at quit.
    app.Storage().Flush();
    app.OnQuit.Subscribe([&] { app.Storage().WriteAllTextAsync(c.atQuit, "2").Forget(); });
    app.Run({.frameLimit = 1});
    EXPECT_EQ(app.QuitWritesFailed(), c.failed);
  }
}

TEST_F(ApplicationTest, ItsKeyStateAdvancesWithEveryFrameOfTheRun) {
  Application app({.dataDir = dataDir});
  std::vector<bool> pressed;
  // The state is sampled before the key is pressed. Frame 0 records false and then presses, frame
  // 1 sees the press, and frame 2 records false again although the key is never released and stays
  // down.
  app.Loop().AddHandler(FramePhase::Update, PhaseOrder::Components, [&] {
    pressed.push_back(app.Keys().WasPressedThisFrame(Key::Escape));
    if (pressed.size() == 1) app.Keys().Press(Key::Escape);
  });
  app.Run({.frameLimit = 3});
  EXPECT_EQ(pressed, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(app.Keys().IsDown(Key::Escape));
}
