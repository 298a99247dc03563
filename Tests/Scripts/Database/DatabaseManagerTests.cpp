#include <gtest/gtest.h>

#include <memory>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Support/FakeStorage.h"

using namespace Implementations::Database;
using Engine::LogLevel;

namespace {

class DatabaseManagerTest : public testing::Test {
 protected:
  DatabaseManagerTest() {
    config->SetProvidingDelaySeconds(1.0);
    config->SetVersionKey("Version");
    database.Construct(config, storage, "1.2.3");
  }

  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  std::shared_ptr<DatabaseConfig> config = std::make_shared<DatabaseConfig>();
  DatabaseManager database;
};

TEST_F(DatabaseManagerTest, TenQueuedTextsWithinTheDelayMakeOneWriteOfTheLast) {
  for (int i = 1; i <= 10; ++i) {
    database.ProvideByQueue("Levels", "text " + std::to_string(i));
    loop.RunVirtualFrame();
  }
  loop.RunVirtualFrames(60);
  EXPECT_EQ(storage.WritesOf("Levels.database"), (std::vector<std::string>{"text 10"}));
  EXPECT_EQ(storage.files["Levels.database"], "text 10");
  EXPECT_FALSE(database.IsQueued("Levels"));
}

TEST_F(DatabaseManagerTest, TextQueuedWhileTheWriteIsInFlightMakesASecondWrite) {
  storage.autoComplete = false;
  database.ProvideByQueue("Levels", "first");
  loop.RunVirtualFrames(61);
  ASSERT_EQ(storage.WritesOf("Levels.database").size(), 1u);
  database.ProvideByQueue("Levels", "second");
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
  loop.RunVirtualFrames(120);
  EXPECT_EQ(storage.WritesOf("Offers.database"), (std::vector<std::string>{"immediate"}));
  EXPECT_EQ(storage.files["Offers.database"], "immediate");
}

TEST_F(DatabaseManagerTest, QueuedWriteWaitsWhileTheGameIsPaused) {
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
  loop.RunVirtualFrame();
  EXPECT_EQ(storage.files["Version.database"], "1.2.3");
}

TEST_F(DatabaseManagerTest, MissingAndEmptyKeysLogTheirErrors) {
  Engine::LogCapture log;
  EXPECT_EQ(database.Receive("Never"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Provided key is not exist in database"));
  database.ProvideByQueue("", "data");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Received key is null or empty"));
  loop.RunVirtualFrames(120);
  EXPECT_TRUE(storage.requests.empty());
}

TEST_F(DatabaseManagerTest, KeysThatAreNotPlainFileNamesAreRefused) {
  Engine::LogCapture log;
  for (const char* key : {"../escape", "a/b", "a\\b", "..", "line\nbreak"}) {
    SCOPED_TRACE(key);
    database.ProvideByQueue(key, "x");
    database.ProvideImmediatly(key, "x");
    EXPECT_FALSE(database.Contain(key));
  }
  loop.RunVirtualFrames(120);
  EXPECT_TRUE(storage.requests.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 10u);
}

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
  storage.files["Levels.database.unreadable"] = "older";
  EXPECT_EQ(database.KeepAside("Levels", "bad JSON"), "Levels.database.unreadable-2");
  EXPECT_FALSE(database.Contain("Levels"));
  EXPECT_EQ(storage.files["Levels.database.unreadable"], "older");
  EXPECT_EQ(storage.files["Levels.database.unreadable-2"], "{broken");
}

}  // namespace
