/*
 * Tests the playtime counter with a virtual clock and an in-memory storage, so minutes of play
 * pass without waiting. Frames run by the loop advance the count, while pause and quit are raised
 * on the events provider and reach the counter through GameManager. Each test places the saved
 * text before PostInitialize, which reads it, and then compares the count with what was written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Game/Basics/GameManager.h"
#include "Game/Specifics/GameEventsProvider.h"
#include "Playtime/Basics/PlaytimeManager.h"
#include "Support/FakeStorage.h"

using namespace Implementations;

namespace {

constexpr const char* kSaved = "Playtime.database";

class PlaytimeManagerTest : public testing::Test {
 protected:
  PlaytimeManagerTest() {
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    // Ordinary saves wait 0.1 seconds, about 6 frames at 60 frames a second. The tests therefore
    // run 10 more frames before they look for such a write.
    databaseConfig->SetProvidingDelaySeconds(0.1);
    database.Construct(databaseConfig, storage, "test");
    // The scene object holds the component; provider is a plain pointer for raising events.
    provider = &scenes.CreateObject("Game Events").AddComponent<Game::GameEventsProvider>();
    gameManager.Construct(Engine::Named<"gameEventsProvider", Game::GameEventsProvider&>(*provider));
    playtime.Construct(database, gameManager);
    playtime.OnTimeSpend.Subscribe([this](float seconds) { spent.push_back(seconds); });
  }
  ~PlaytimeManagerTest() override {
    // The counter is disposed before the game manager it was constructed with.
    playtime.Dispose();
    gameManager.Dispose();
  }

  /// Runs whole seconds of the virtual clock at time scale 1.
  void RunSeconds(int seconds) { loop.RunVirtualFrames(seconds * 60 + 1); }

  // Must stay above scenes, which is built with a reference to it.
  Engine::FrameLoop loop;
  Engine::SceneManager scenes{loop};
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Game::GameEventsProvider* provider = nullptr;
  Game::GameManager gameManager;
  Playtime::PlaytimeManager playtime;
  std::vector<float> spent;
};

// The saved 3540 plus 59 seconds is 3599, where nothing may be written. One more second gives
// 3600, which is saved and also announced as the total, not as the 60 seconds added.
TEST_F(PlaytimeManagerTest, SavesPlainDigitsEverySixtyCountedSeconds) {
  storage.files[kSaved] = "3540";
  playtime.PostInitialize();
  EXPECT_TRUE(playtime.IsEnabled());
  RunSeconds(59);
  loop.RunVirtualFrames(10);
  EXPECT_TRUE(storage.WritesOf(kSaved).empty());
  EXPECT_TRUE(spent.empty());
  RunSeconds(1);
  loop.RunVirtualFrames(10);
  EXPECT_EQ(storage.files[kSaved], "3600");
  EXPECT_EQ(spent, (std::vector<float>{3600.0f}));
}

TEST_F(PlaytimeManagerTest, CountsGameTimeOnly) {
  playtime.PostInitialize();
  Engine::Time::SetTimeScale(0.0f);
  // These 600 frames would be ten seconds at normal speed, yet at time scale 0 they add nothing.
  loop.RunVirtualFrames(600);
  EXPECT_EQ(playtime.SecondsPlayed(), 0);
  // The time scale is not part of the fixture, so putting it back to 1 also keeps it from reaching
  // later tests.
  Engine::Time::SetTimeScale(1.0f);
  RunSeconds(3);
  EXPECT_EQ(playtime.SecondsPlayed(), 3);
}

TEST_F(PlaytimeManagerTest, PauseResumeAndQuitWriteTheCountAtOnce) {
  playtime.PostInitialize();
  RunSeconds(5);
  provider->OnPauseApplication.Raise();
  // A single frame is shorter than the save delay, so finding the text now shows that a pause does
  // not wait for it.
  loop.RunVirtualFrame();
  EXPECT_EQ(storage.files[kSaved], "5");
  RunSeconds(2);
  provider->OnPauseApplication.Raise();
  provider->OnQuitApplication.Raise();
  loop.RunVirtualFrame();
  // Pause and quit in the same frame both write, hence "7" twice; the two are not merged into one.
  EXPECT_EQ(storage.WritesOf(kSaved), (std::vector<std::string>{"5", "7", "7"}));
}

TEST_F(PlaytimeManagerTest, UnreadableCountIsKeptAsideAndCountingStartsFromZero) {
  storage.files[kSaved] = "";
  playtime.PostInitialize();
  RunSeconds(2);
  EXPECT_EQ(playtime.SecondsPlayed(), 2);
  EXPECT_TRUE(playtime.IsEnabled());
  EXPECT_TRUE(storage.files.contains("Playtime.database.unreadable"));
}

TEST_F(PlaytimeManagerTest, DisposedManagersHearNothing) {
  playtime.PostInitialize();
  // The fixture's destructor disposes both managers again, so Dispose has to bear a second call.
  playtime.Dispose();
  gameManager.Dispose();
  int relayed = 0;
  // Listens on the game manager itself: after its Dispose, an event raised by the provider must no
  // longer be passed on.
  gameManager.OnApplicationPause.Subscribe([&] { ++relayed; });
  provider->OnPauseApplication.Raise();
  loop.RunVirtualFrame();
  EXPECT_EQ(relayed, 0);
  EXPECT_TRUE(storage.WritesOf(kSaved).empty());
  EXPECT_FALSE(playtime.IsEnabled());
}

}  // namespace

namespace {

TEST_F(PlaytimeManagerTest, SavedCountsReadAsTheirNumberOrAreKeptAside) {
  struct Case {
    std::string text;
    std::int64_t seconds;  // -1: kept aside, the count starts from 0
  };
  // Whitespace around the digits is accepted, but not inside them, and neither are signs,
  // fractions or letters. The largest accepted value is 2^63 - 1; one more does not fit in 64 bits
  // and is kept aside.
  const Case cases[] = {
      {"120", 120},
      {" 120\n", 120},
      {"\t120\r\n", 120},
      {"4000000000", 4000000000},
      {"9223372036854775807", 9223372036854775807},
      {"9223372036854775808", -1},
      {"", -1},
      {" \n", -1},
      {"-5", -1},
      {"+5", -1},
      {"1 2", -1},
      {"12abc", -1},
      {"\xff\xfe", -1},
      {"1.5", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Removes the file kept aside by the previous case, which would otherwise be taken for a
    // result of this one.
    storage.files.clear();
    storage.files[kSaved] = c.text;
    // Each case gets a new counter. The fixture's own one is never initialised in this test, so it
    // does not touch the file.
    Playtime::PlaytimeManager reader;
    reader.Construct(database, gameManager);
    reader.PostInitialize();
    EXPECT_EQ(reader.SecondsPlayed(), c.seconds < 0 ? 0 : c.seconds);
    EXPECT_EQ(storage.files.contains("Playtime.database.unreadable"), c.seconds < 0);
    // gameManager lives on after this round, so the counter is disposed before it goes out of
    // scope.
    reader.Dispose();
  }
}

TEST_F(PlaytimeManagerTest, TheCountGoesPastTheLargest32BitNumberAndIsSavedAsDigits) {
  storage.files[kSaved] = "2147483590";  // 57 seconds below 2^31 - 1, and a multiple of 60 is 2147483640
  playtime.PostInitialize();
  RunSeconds(120);
  loop.RunVirtualFrames(10);
  EXPECT_EQ(playtime.SecondsPlayed(), 2147483710);
  // Timed saves fall on totals divisible by 60, not 60 seconds after the start: from 2147483590
  // they come after 50 and 110 seconds, at 2147483640 and 2147483700. The last 10 seconds are
  // written by the quit below.
  EXPECT_EQ(storage.files[kSaved], "2147483700");
  provider->OnQuitApplication.Raise();
  loop.RunVirtualFrame();
  EXPECT_EQ(storage.files[kSaved], "2147483710");
}

}  // namespace
