/*
 * Runs the record store against two backends: a fake storage stepped by a virtual frame loop, and
 * the real data folder of an application. The first fixture covers the delayed queue, immediate
 * writes, refused keys, and records that are missing, unreadable or too large. The second covers
 * what must be on disk once a run ends or a pause begins. Tests queue a text, advance frames past
 * or short of the configured delay, then look at the storage's requests, the files and the
 * captured log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Support/FakeStorage.h"

using namespace Implementations::Database;
using Engine::LogLevel;

namespace {

class DatabaseManagerTest : public testing::Test {
 protected:
  // The one-second delay is what the tests wait out with 61 frames, or deliberately stay inside
  // with 10.
  DatabaseManagerTest() {
    config->SetProvidingDelaySeconds(1.0);
    config->SetVersionKey("Version");
    database.Construct(config, storage, "1.2.3");
  }

  // Members are destroyed in reverse order, so the loop and the storage outlive the manager that
  // was constructed on them.
  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  std::shared_ptr<DatabaseConfig> config = std::make_shared<DatabaseConfig>();
  DatabaseManager database;
};

// 61 frames follow the last text (one in the loop, sixty after it), so the result holds whether
// the delay counts from the first text or restarts with each one.
TEST_F(DatabaseManagerTest, TenQueuedTextsWithinTheDelayMakeOneWriteOfTheLast) {
  for (int i = 1; i <= 10; ++i) {
    database.ProvideByQueue("Levels", "text " + std::to_string(i));
    loop.RunVirtualFrame();
  }
  loop.RunVirtualFrames(60);
  // Comparing the whole list of writes proves that the nine earlier texts never reached the
  // storage; the file's content alone could not show that.
  EXPECT_EQ(storage.WritesOf("Levels.database"), (std::vector<std::string>{"text 10"}));
  EXPECT_EQ(storage.files["Levels.database"], "text 10");
  EXPECT_FALSE(database.IsQueued("Levels"));
}

TEST_F(DatabaseManagerTest, TextQueuedWhileTheWriteIsInFlightMakesASecondWrite) {
  // Without automatic completion a write stays in flight until CompleteWrites, which opens the
  // window in which the second text arrives.
  storage.autoComplete = false;
  database.ProvideByQueue("Levels", "first");
  loop.RunVirtualFrames(61);
  ASSERT_EQ(storage.WritesOf("Levels.database").size(), 1u);
  database.ProvideByQueue("Levels", "second");
  // Only four frames run after this point, far fewer than the delay, so the second text must
  // follow the finished write without a full new wait.
  storage.CompleteWrites();
  loop.RunVirtualFrames(2);
  storage.CompleteWrites();
  loop.RunVirtualFrames(2);
  EXPECT_EQ(storage.WritesOf("Levels.database"), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(storage.files["Levels.database"], "second");
  EXPECT_FALSE(database.IsQueued("Levels"));
}

TEST_F(DatabaseManagerTest, ImmediateWriteDuringTheWaitWinsAndTheQueuedTextIsNeverWritten) {
  database.ProvideByQueue("Offers", "queued");
  loop.RunVirtualFrames(10);
  database.ProvideImmediatly("Offers", "immediate");
  // Twice the delay, so a queued text that had survived the immediate write would have shown up as
  // a second entry.
  loop.RunVirtualFrames(120);
  EXPECT_EQ(storage.WritesOf("Offers.database"), (std::vector<std::string>{"immediate"}));
  EXPECT_EQ(storage.files["Offers.database"], "immediate");
}

TEST_F(DatabaseManagerTest, QueuedWriteWaitsWhileTheGameIsPaused) {
  // The delay follows scaled time: at scale 0 even 600 frames bring no request, and at scale 1 the
  // text goes out after 61 more.
  Engine::Time::SetTimeScale(0.0f);
  database.ProvideByQueue("Levels", "paused");
  loop.RunVirtualFrames(600);
  EXPECT_TRUE(storage.requests.empty());
  Engine::Time::SetTimeScale(1.0f);
  loop.RunVirtualFrames(61);
  EXPECT_EQ(storage.WritesOf("Levels.database"), (std::vector<std::string>{"paused"}));
}

TEST_F(DatabaseManagerTest, VersionRecordIsWrittenAtOnceAsPlainText) {
  database.Initialize();
  // A single frame is far short of the delay, so the version record does not go through the
  // waiting queue.
  loop.RunVirtualFrame();
  EXPECT_EQ(storage.files["Version.database"], "1.2.3");
}

TEST_F(DatabaseManagerTest, MissingAndEmptyKeysLogTheirErrors) {
  Engine::LogCapture log;
  // A missing key yields an empty string, so the logged error is what sets it apart from a record
  // that is really empty.
  EXPECT_EQ(database.Receive("Never"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Provided key is not exist in database"));
  database.ProvideByQueue("", "data");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Received key is null or empty"));
  loop.RunVirtualFrames(120);
  EXPECT_TRUE(storage.requests.empty());
}

TEST_F(DatabaseManagerTest, KeysThatAreNotPlainFileNamesAreRefused) {
  Engine::LogCapture log;
  // Parent steps, both kinds of slash and a line break are covered, because a key becomes part of
  // a file name.
  for (const char* key : {"../escape", "a/b", "a\\b", "..", "line\nbreak"}) {
    SCOPED_TRACE(key);
    database.ProvideByQueue(key, "x");
    database.ProvideImmediatly(key, "x");
    EXPECT_FALSE(database.Contain(key));
  }
  loop.RunVirtualFrames(120);
  EXPECT_TRUE(storage.requests.empty());
  // Five keys times two write calls give the ten errors, so Contain answers false without logging
  // one of its own.
  EXPECT_EQ(log.Count(LogLevel::Error), 10u);
}

// A failure must not block its key: the second write to the same record goes through once the
// storage accepts writes again.
TEST_F(DatabaseManagerTest, FailedWriteIsLoggedAndALaterWriteStillLands) {
  Engine::LogCapture log;
  storage.failWrites = true;
  database.ProvideImmediatly("Tokens", "lost");
  loop.RunVirtualFrame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save the record 'Tokens'"));
  storage.failWrites = false;
  database.ProvideImmediatly("Tokens", "kept");
  loop.RunVirtualFrame();
  EXPECT_EQ(storage.files["Tokens.database"], "kept");
}

TEST_F(DatabaseManagerTest, UnreadableRecordIsKeptAsideUnderANewName) {
  storage.files["Levels.database"] = "{broken";
  // The first name for a kept copy is already taken, which forces the numbered suffix and shows
  // that an older copy is not overwritten.
  storage.files["Levels.database.unreadable"] = "older";
  EXPECT_EQ(database.KeepAside("Levels", "bad JSON"), "Levels.database.unreadable-2");
  EXPECT_FALSE(database.Contain("Levels"));
  EXPECT_EQ(storage.files["Levels.database.unreadable"], "older");
  EXPECT_EQ(storage.files["Levels.database.unreadable-2"], "{broken");
}

}  // namespace

namespace {

TEST_F(DatabaseManagerTest, QueuedRecordsWrittenNowSkipTheDelayAndAWriteAlreadyOnItsWay) {
  storage.autoComplete = false;
  database.ProvideByQueue("Levels", "in flight");
  loop.RunVirtualFrames(61);  // its delay has passed: the write is with the storage
  database.ProvideByQueue("Offers", "waiting");
  // No frame runs between this call and the checks, so "Offers" must go out inside the call, while
  // "Levels" is skipped because its write is still in flight.
  database.ProvideQueuedNow();
  EXPECT_EQ(storage.WritesOf("Levels.database"), (std::vector<std::string>{"in flight"})) << "not written twice";
  EXPECT_EQ(storage.WritesOf("Offers.database"), (std::vector<std::string>{"waiting"}));
  storage.CompleteWrites();
  // Runs past the delay of "Offers" to show that its queue entry does not fire again; the total
  // stays at two requests.
  loop.RunVirtualFrames(120);
  EXPECT_EQ(storage.requests.size(), 2u);
  EXPECT_FALSE(database.IsQueued("Levels"));
  EXPECT_FALSE(database.IsQueued("Offers"));
}

// A read error differs from bad content: the file may still hold good data, so it is neither moved
// aside nor replaced. Here 7200 must survive the attempts to save 5 and 60, and the two skipped
// saves share one warning.
TEST_F(DatabaseManagerTest, ARecordThatCannotBeReadIsLeftInPlaceAndNeverOverwritten) {
  storage.files["Playtime.database"] = "7200";
  storage.readFailures["Playtime.database"] = "Permission denied";
  Engine::LogCapture log;
  EXPECT_EQ(database.TryReceive("Playtime"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Permission denied"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "kept as"));
  database.ProvideImmediatly("Playtime", "5");
  database.ProvideByQueue("Playtime", "60");
  loop.RunVirtualFrames(120);
  EXPECT_EQ(storage.files["Playtime.database"], "7200");
  EXPECT_TRUE(storage.requests.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the skipped save is reported once";
  EXPECT_EQ(storage.files.count("Playtime.database.unreadable"), 0u);
}

TEST_F(DatabaseManagerTest, ARecordLargerThanTheCapIsKeptAsideWithItsSize) {
  const std::string huge(DatabaseManager::MaxRecordBytes + 1, '1');
  storage.files["Levels.database"] = huge;
  Engine::LogCapture log;
  EXPECT_EQ(database.TryReceive("Levels"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, std::to_string(huge.size()) + " bytes"));
  EXPECT_FALSE(database.Contain("Levels"));
  EXPECT_EQ(storage.files["Levels.database.unreadable"], huge);
  // The limit is inclusive: one byte more was moved aside above, while exactly MaxRecordBytes is
  // returned. The move also freed the name, so a new record can stand there.
  storage.files["Levels.database"] = std::string(DatabaseManager::MaxRecordBytes, '1');
  EXPECT_EQ(database.TryReceive("Levels")->size(), DatabaseManager::MaxRecordBytes) << "the cap itself is readable";
}

// The save store on the real private folder of a running application.
class DatabaseAtQuitAndPauseTest : public testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in place, so the path is taken from the string only after the
  // call. Construct receives a pointer that shares no ownership of the application, so the fixture
  // alone decides how long it lives.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "database-quit-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    app.emplace(Engine::ApplicationOptions{.dataDir = dataDir});
    // Ten seconds is far longer than the 30-frame runs below, so a file found after one of them
    // cannot come from the ordinary delay.
    config->SetProvidingDelaySeconds(10.0);
    // The application the container hands over: the manager follows its quit and pause.
    database.Construct(config, app->Storage(), "1.0", {std::shared_ptr<Engine::Application>(std::shared_ptr<void>(), &*app)});
    database.Initialize();
  }
  // The order matters: the manager is disposed while the application it points to still exists,
  // and the folder goes last, when the application no longer uses it.
  void TearDown() override {
    database.Dispose();
    app.reset();
    std::filesystem::remove_all(dataDir);
  }
  // Reads the file directly, past the manager. A file that does not exist gives an empty string,
  // which the tests take as "not written yet".
  std::string OnDisk(const std::string& key) const {
    std::ifstream file(dataDir / (key + ".database"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dataDir;
  std::shared_ptr<DatabaseConfig> config = std::make_shared<DatabaseConfig>();
  // Optional, because the application can be built only once SetUp has made its folder and must be
  // gone before TearDown removes that folder.
  std::optional<Engine::Application> app;
  DatabaseManager database;
};

TEST_F(DatabaseAtQuitAndPauseTest, AQueuedRecordIsOnDiskWhenTheRunEnds) {
  database.ProvideByQueue("Levels", "[2,2,1]");
  database.ProvideByQueue("Offers", "{}");
  app->Run({.frameLimit = 30});  // far less than the delay
  EXPECT_EQ(OnDisk("Levels"), "[2,2,1]");
  EXPECT_EQ(OnDisk("Offers"), "{}");
  EXPECT_FALSE(app->QuitWritesFailed());
}

TEST_F(DatabaseAtQuitAndPauseTest, AQueuedRecordIsOnDiskWhenTheAppGoesToTheBackground) {
  database.ProvideByQueue("Levels", "[2,2,1]");
  app->Loop().RunVirtualFrames(30);
  // Waits for writes already handed over, so the empty file checked below means that none was
  // started, not that one was slow.
  app->Storage().WaitUntilWritten();
  database.ProvideByQueue("Levels", "[3,3,2]");
  app->Loop().RunVirtualFrames(30);
  ASSERT_EQ(OnDisk("Levels"), "") << "the debounce holds while the game runs";
  // The file is checked with no frame or wait in between, so SetPaused must finish the write
  // before it returns.
  app->SetPaused(true);
  EXPECT_EQ(OnDisk("Levels"), "[3,3,2]") << "on disk when the pause returns";
  database.ProvideByQueue("Levels", "[4,4,3]");
  app->Loop().RunVirtualFrame();
  app->Storage().WaitUntilWritten();
  EXPECT_EQ(OnDisk("Levels"), "[4,4,3]") << "in the background a queued record is written at once";

  app->SetPaused(false);
  database.ProvideByQueue("Levels", "[5,5,4]");
  app->Loop().RunVirtualFrames(30);
  app->Storage().WaitUntilWritten();
  EXPECT_EQ(OnDisk("Levels"), "[4,4,3]") << "back from the background, the debounce holds again";
  // With the 30 frames above, 630 have run since the text was queued, enough to pass the
  // ten-second delay.
  app->Loop().RunVirtualFrames(600);
  app->Storage().WaitUntilWritten();
  EXPECT_EQ(OnDisk("Levels"), "[5,5,4]");
}

TEST_F(DatabaseAtQuitAndPauseTest, AFailedWriteAtQuitIsReported) {
  // A folder where the record should be: the rename over it fails, whoever runs the test.
  std::filesystem::create_directories(dataDir / "Levels.database" / "inside");
  // Capturing starts before Run, because the write that fails is attempted inside it. The failure
  // must show both in the application's flag and in the log.
  Engine::LogCapture log;
  database.ProvideByQueue("Levels", "[2,2,1]");
  app->Run({.frameLimit = 5});
  EXPECT_TRUE(app->QuitWritesFailed());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save the record 'Levels'"));
}

}  // namespace
