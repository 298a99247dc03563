/*
 * Checks how LevelsManager moves between levels and how it loads and saves its record of three
 * numbers: current, available and passed. Initialize reads the record from fake storage; a sound
 * one is used, an unsound one is moved to a second name and replaced by the defaults 1, 1, 0, and
 * one that cannot be read stays where it is. Writes go through the database with a delay, so the
 * tests call Settle before they look at the files or count the writes.
 */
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

// The database key set in the fixture plus ".database"; the two must change together.
constexpr const char* kSaved = "Levels.database";

class LevelsManagerTest : public testing::Test {
 protected:
  LevelsManagerTest() {
    auto config = std::make_shared<Levels::LevelsConfig>();
    config->SetLevelsDatabaseKey("Levels");
    // Five basic levels and no loops, so the level numbers used by the moving tests have data.
    for (int i = 1; i <= 5; ++i) config->BasicsLevelsDatas()[i] = std::make_shared<Levels::LevelData>();
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    // The delay that Settle has to outlast.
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
  // Older or simpler text without the "$values" object has to load just the same.
  for (const char* text : {R"({"$type":"x","$values":[3,4,7]})", "[3,4,7]"}) {
    SCOPED_TRACE(text);
    storage.files[kSaved] = text;
    levels.Initialize();
    EXPECT_EQ(levels.CurrentLevel(), 3);
    // Nothing has been selected yet, so the previous level equals the current one.
    EXPECT_EQ(levels.PreviousLevel(), 3);
    EXPECT_EQ(levels.AvailableLevel(), 4);
    EXPECT_EQ(levels.PassedLevels(), 7);
  }
}

TEST_F(LevelsManagerTest, IncreaseLevelSavesOnlyWhenItUnlocksALevel) {
  // Current and available are both 3, so the next increase moves past the highest unlocked level.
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
  // From level 1 to 2 with 4 already available: nothing is unlocked, so passed grows to 4 in
  // memory without a write.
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
  // If the second call counted as a move, the previous level would now be 4.
  EXPECT_EQ(levels.PreviousLevel(), 2);
  EXPECT_EQ(levels.CurrentLevel(), 4);
  EXPECT_NE(levels.GetCurrentLevelData(), nullptr);
  Settle();
  // Selecting a level is not saved; the file keeps its old current level.
  EXPECT_TRUE(storage.WritesOf(kSaved).empty());
}

TEST_F(LevelsManagerTest, UnreadableRecordIsKeptAsideAndTheRunStartsFromDefaults) {
  // Covers text that is not JSON as well as valid JSON of the wrong shape: too few numbers,
  // strings for numbers, or no list.
  const char* unreadable[] = {"{not json", "", "[1,2]", R"({"$values":["a","b","c"]})", "7"};
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    storage.files.clear();
    storage.files[kSaved] = text;
    // Made anew for each case, so a message from an earlier record cannot satisfy the check below.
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
  // An empty list is not treated as damage, unlike the list of two numbers above: nothing is put
  // aside and nothing is written.
  storage.files[kSaved] = R"({"$values":[]})";
  levels.Initialize();
  Settle();
  EXPECT_EQ(levels.CurrentLevel(), 1);
  EXPECT_TRUE(storage.requests.empty());
}

}  // namespace

namespace {

// What may happen to a saved record: it is used, moved to the ".unreadable" name with defaults
// written in its place, or left untouched because reading it failed.
enum class Outcome { Read, KeptAside, LeftInPlace };

TEST_F(LevelsManagerTest, HostileRecordsAreReadKeptAsideOrLeftInPlace) {
  struct Case {
    const char* what;
    std::string text;
    Outcome outcome;
    std::string logged;  // in the error line: the JSON path, the size or the reason
    // The defaults are the first start values, so rows for rejected records need not repeat them.
    int current = 1, available = 1, passed = 0;
    // Null lets the storage read normally; otherwise this is the error it reports for the file.
    const char* readFailure = nullptr;
  };
  // The first number is 2^32 + 2, which would pass as a valid 2 if cut to 32 bits. The huge text
  // has 2097152 spaces and 7 other characters, hence 2097159 bytes. The highest level accepted is
  // 100000, so 100001 fails, and a float passes only when it is whole, as 2.0 is.
  const Case cases[] = {
      {"wraps to 2 as 32 bits", "[4294967298,4294967298,0]", Outcome::KeptAside, "$[0]"},
      {"beyond a 64-bit integer", "[18446744073709551616,1,0]", Outcome::KeptAside, "$[0]"},
      {"beyond an int as a float", "[1e10,1e10,0]", Outcome::KeptAside, "$[0]"},
      {"not a whole number", "[1.5,2,0]", Outcome::KeptAside, "$[0]"},
      {"negative current", "[-1,1,0]", Outcome::KeptAside, "$[0]"},
      {"nothing unlocked", "[0,0,0]", Outcome::KeptAside, "$[0]"},
      {"available below current", "[3,2,0]", Outcome::KeptAside, "$[1]"},
      {"negative passed", "[1,1,-1]", Outcome::KeptAside, "$[2]"},
      {"above the highest level", R"({"$values":[1,100001,0]})", Outcome::KeptAside, "$.$values[1]"},
      {"text for a number", R"({"$values":[1,1,"0"]})", Outcome::KeptAside, "$.$values[2]"},
      {"empty", "", Outcome::KeptAside, "expected valid JSON"},
      {"truncated", R"({"$type":"x","$values":[3,4)", Outcome::KeptAside, "expected valid JSON"},
      {"invalid UTF-8", "[\"\xff\xfe\",1,0]", Outcome::KeptAside, "expected valid JSON"},
      {"huge", "[" + std::string(2 * 1024 * 1024, ' ') + "1,1,0]", Outcome::KeptAside, "2097159 bytes"},
      {"unreadable", "[4,6,5]", Outcome::LeftInPlace, "Permission denied", 1, 1, 0, "Permission denied"},
      {"the highest level", "[100000,100000,100000]", Outcome::Read, "", 100000, 100000, 100000},
      {"a whole float", "[2.0,3,1]", Outcome::Read, "", 2, 3, 1},
      {"available above current", "[2,9,12]", Outcome::Read, "", 2, 9, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storage.files.clear();
    // Failures and requests outlive a case just as files do, and a leftover one would change the
    // next result.
    storage.readFailures.clear();
    storage.requests.clear();
    storage.files[kSaved] = c.text;
    if (c.readFailure) storage.readFailures[kSaved] = c.readFailure;
    Engine::LogCapture log;
    levels.Initialize();
    Settle();
    EXPECT_EQ(levels.CurrentLevel(), c.current);
    EXPECT_EQ(levels.AvailableLevel(), c.available);
    EXPECT_EQ(levels.PassedLevels(), c.passed);
    switch (c.outcome) {
      case Outcome::Read:
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        // A sound record is not written back after loading.
        EXPECT_TRUE(storage.requests.empty());
        break;
      case Outcome::KeptAside:
        EXPECT_EQ(storage.files["Levels.database.unreadable"], c.text);
        // The defaults go to the original name once the damaged text has been kept under the
        // other.
        EXPECT_NE(storage.files[kSaved].find("[1,1,0]"), std::string::npos);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
        break;
      case Outcome::LeftInPlace:
        // The content may be sound when reading fails, so overwriting it with defaults would lose
        // progress.
        EXPECT_EQ(storage.files[kSaved], c.text);
        EXPECT_FALSE(storage.files.contains("Levels.database.unreadable"));
        EXPECT_TRUE(storage.requests.empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
        break;
    }
  }
}

}  // namespace
