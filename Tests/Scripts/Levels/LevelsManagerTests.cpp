#include <gtest/gtest.h>

#include <memory>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/FrameLoop.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/FakeStorage.h"

using namespace Implementations;
using Levels::LevelsManager;

namespace {

constexpr const char* kSaved = "Levels.database";

class LevelsManagerTest : public testing::Test {
 protected:
  LevelsManagerTest() {
    auto config = std::make_shared<Levels::LevelsConfig>();
    config->SetLevelsDatabaseKey("Levels");
    for (int i = 1; i <= 5; ++i) config->BasicsLevelsDatas()[i] = std::make_shared<Levels::LevelData>();
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    databaseConfig->SetProvidingDelaySeconds(0.5);
    database.Construct(databaseConfig, storage, "test");
    levels.Construct(config, database);
  }

  /// Lets queued writes land.
  void Settle() { loop.RunVirtualFrames(60); }

  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  LevelsManager levels;
};

TEST_F(LevelsManagerTest, FirstStartWritesOneOneZeroInTheSavedRecordForm) {
  levels.Initialize();
  Settle();
  EXPECT_EQ(storage.files[kSaved],
            R"({"$type":"System.Collections.Generic.List`1[[System.Int32]], System.Private.CoreLib","$values":[1,1,0]})");
  EXPECT_EQ(levels.CurrentLevel(), 1);
  EXPECT_EQ(levels.AvailableLevel(), 1);
}

TEST_F(LevelsManagerTest, ReadsTheWrappedAndTheBareListForm) {
  for (const char* text : {R"({"$type":"x","$values":[3,4,7]})", "[3,4,7]"}) {
    SCOPED_TRACE(text);
    storage.files[kSaved] = text;
    levels.Initialize();
    EXPECT_EQ(levels.CurrentLevel(), 3);
    EXPECT_EQ(levels.PreviousLevel(), 3);
    EXPECT_EQ(levels.AvailableLevel(), 4);
    EXPECT_EQ(levels.PassedLevels(), 7);
  }
}

TEST_F(LevelsManagerTest, IncreaseLevelSavesOnlyWhenItUnlocksALevel) {
  storage.files[kSaved] = "[3,3,2]";
  levels.Initialize();
  levels.IncreaseLevel();
  Settle();
  EXPECT_EQ(levels.CurrentLevel(), 4);
  EXPECT_EQ(levels.AvailableLevel(), 4);
  EXPECT_EQ(levels.PassedLevels(), 3);
  EXPECT_EQ(levels.PreviousLevel(), 3);
  ASSERT_EQ(storage.WritesOf(kSaved).size(), 1u);
  EXPECT_NE(storage.files[kSaved].find("[4,4,3]"), std::string::npos);

  levels.SelectLevel(1);
  levels.IncreaseLevel();
  Settle();
  EXPECT_EQ(levels.CurrentLevel(), 2);
  EXPECT_EQ(levels.PassedLevels(), 4);
  EXPECT_EQ(storage.WritesOf(kSaved).size(), 1u);
}

TEST_F(LevelsManagerTest, SelectingTheCurrentLevelChangesNothing) {
  storage.files[kSaved] = "[2,5,1]";
  levels.Initialize();
  levels.SelectLevel(4);
  EXPECT_EQ(levels.PreviousLevel(), 2);
  levels.SelectLevel(4);
  EXPECT_EQ(levels.PreviousLevel(), 2);
  EXPECT_EQ(levels.CurrentLevel(), 4);
  EXPECT_NE(levels.GetCurrentLevelData(), nullptr);
  Settle();
  EXPECT_TRUE(storage.WritesOf(kSaved).empty());
}

TEST_F(LevelsManagerTest, UnreadableRecordIsKeptAsideAndTheRunStartsFromDefaults) {
  const char* unreadable[] = {"{not json", "", "[1,2]", R"({"$values":["a","b","c"]})", "7"};
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    storage.files.clear();
    storage.files[kSaved] = text;
    Engine::LogCapture log;
    levels.Initialize();
    Settle();
    EXPECT_EQ(levels.CurrentLevel(), 1);
    EXPECT_EQ(levels.AvailableLevel(), 1);
    EXPECT_EQ(storage.files["Levels.database.unreadable"], text);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Levels'"));
    EXPECT_NE(storage.files[kSaved].find("[1,1,0]"), std::string::npos);
  }
}

TEST_F(LevelsManagerTest, EmptyListKeepsFirstStartValuesWithoutTouchingTheFile) {
  storage.files[kSaved] = R"({"$values":[]})";
  levels.Initialize();
  Settle();
  EXPECT_EQ(levels.CurrentLevel(), 1);
  EXPECT_TRUE(storage.requests.empty());
}

}  // namespace
