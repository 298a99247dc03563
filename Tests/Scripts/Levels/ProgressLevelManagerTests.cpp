/*
 * Checks the per-level records of ProgressLevelManager: how they are created, saved, reloaded and
 * updated during a run. The fixture builds three levels and connects the manager to the gameplay
 * state and the events; tests call Initialize themselves, so they can place a saved file first.
 * UpdateWaves, UpdateKills and the won and lost events count only between StartGameplay and
 * EndGameplay. Saving is delayed, so Settle comes before a look at the storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Support/FakeStorage.h"
#include "Support/LevelPlayWorld.h"

using namespace Implementations;
using Levels::ProgressData;

namespace {

// The progress key from the fixture plus ".database", the name under which the storage holds the
// record.
constexpr const char* kSaved = "LevelProgress.database";

class ProgressLevelManagerTest : public testing::Test {
 protected:
  ProgressLevelManagerTest() {
    auto config = std::make_shared<Levels::ProgressLevelConfig>();
    config->SetLevelProgressKey("LevelProgress");
    // Gives level 2 a starting value of 4 waves, which appears in the first saved record and in
    // the test of best values.
    config->BasicLevelsWaves()[2] = 4;
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    databaseConfig->SetProvidingDelaySeconds(0.5);
    database.Construct(databaseConfig, storage, "test");
    // Units per wave for each level; their sums, 3 + 2, 5 and 1 + 1 + 1, become TotalUnits 5, 5
    // and 3.
    levels.Construct(TestSupport::LevelsWithWaves({{3, 2}, {5}, {1, 1, 1}}), database);
    levels.Initialize();
    progress.Construct(levels, database, config, gameplay, events);
  }

  /// Lets queued writes land.
  void Settle() { loop.RunVirtualFrames(60); }

  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Levels::ProgressLevelManager progress;
};

// Compared as exact text, so the order of the fields, the type names and the number format are
// part of the saved form.
constexpr const char* kFirstStart =
    R"({"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[Implementations.Levels.ProgressData, Game]], System.Private.CoreLib",)"
    R"("1":{"$type":"Implementations.Levels.ProgressData, Game","Level":1,"Waves":0,"Kills":0,"TotalUnits":5,"WinsAmount":0,"DefeatsCount":0,"CasesState":{"$type":"System.Int32[], System.Private.CoreLib","$values":[1,1]}},)"
    R"("2":{"$type":"Implementations.Levels.ProgressData, Game","Level":2,"Waves":4,"Kills":0,"TotalUnits":5,"WinsAmount":0,"DefeatsCount":0,"CasesState":{"$type":"System.Int32[], System.Private.CoreLib","$values":[1,1]}},)"
    R"("3":{"$type":"Implementations.Levels.ProgressData, Game","Level":3,"Waves":0,"Kills":0,"TotalUnits":3,"WinsAmount":0,"DefeatsCount":0,"CasesState":{"$type":"System.Int32[], System.Private.CoreLib","$values":[1,1]}}})";

}  // namespace

TEST_F(ProgressLevelManagerTest, FirstStartWritesOneRecordOfTheSavedFormAndAReloadReadsItBack) {
  progress.Initialize();
  Settle();
  ASSERT_EQ(storage.WritesOf(kSaved).size(), 1u);
  EXPECT_EQ(storage.files[kSaved], kFirstStart);

  // A reload reads the same records and writes nothing.
  storage.files[kSaved] =
      R"({"$type":"x","1":{"level":1,"WAVES":2,"Kills":7,"TotalUnits":5,"WinsAmount":1,"DefeatsCount":3,"CasesState":{"$values":[3,2]}}})";
  // The planted record spells two names as "level" and "WAVES", so fields have to be matched
  // without regard to case.
  progress.Initialize();
  Settle();
  // Still the one write from the first start; placing text in storage.files directly does not
  // count as a write.
  EXPECT_EQ(storage.WritesOf(kSaved).size(), 1u);
  ASSERT_EQ(progress.LevelProgress().size(), 1u) << "a saved map is used as it is, even with fewer levels";
  // The constructor takes defeats before wins: 3 defeats, then 1 win.
  EXPECT_EQ(progress.LevelProgress().at(1), ProgressData(1, 2, 7, 5, 3, 1, {3, 2}));

  storage.files[kSaved] = kFirstStart;
  progress.Initialize();
  // Asks for a save explicitly, since loading alone writes nothing.
  progress.ProvideLevelProgress();
  Settle();
  EXPECT_EQ(storage.files[kSaved], kFirstStart) << "read and written back unchanged";
}

TEST_F(ProgressLevelManagerTest, AnUnsoundRecordIsKeptAsideAndTheRunStartsFromDefaults) {
  // Besides wrong JSON shapes, these hold a key that is no number, a Level that differs from its
  // key, a negative count, a number too large for an int, a case state of 7, and a record without
  // DefeatsCount.
  const std::vector<std::string> unsound = {
      "{not json",
      "[1,2]",
      R"({"one":{"Level":1,"Waves":0,"Kills":0,"TotalUnits":0,"WinsAmount":0,"DefeatsCount":0,"CasesState":[1,1]}})",
      R"({"1":{"Level":2,"Waves":0,"Kills":0,"TotalUnits":0,"WinsAmount":0,"DefeatsCount":0,"CasesState":[1,1]}})",
      R"({"1":{"Level":1,"Waves":-3,"Kills":0,"TotalUnits":0,"WinsAmount":0,"DefeatsCount":0,"CasesState":[1,1]}})",
      R"({"1":{"Level":1,"Waves":0,"Kills":1e12,"TotalUnits":0,"WinsAmount":0,"DefeatsCount":0,"CasesState":[1,1]}})",
      R"({"1":{"Level":1,"Waves":0,"Kills":0,"TotalUnits":0,"WinsAmount":0,"DefeatsCount":0,"CasesState":[1,7]}})",
      R"({"1":{"Level":1,"Waves":0,"Kills":0,"TotalUnits":0,"WinsAmount":0,"CasesState":[1,1]}})",
  };
  for (const std::string& text : unsound) {
    SCOPED_TRACE(text);
    // Drops the copy kept for the previous case, so the check below can only see this one.
    storage.files.clear();
    storage.files[kSaved] = text;
    progress.Initialize();
    Settle();
    EXPECT_EQ(storage.files[std::string(kSaved) + ".unreadable"], text) << "the damaged record is kept";
    EXPECT_EQ(storage.files[kSaved], kFirstStart) << "the defaults replace it";
    EXPECT_EQ(progress.LevelProgress().size(), 3u);
  }
}

TEST_F(ProgressLevelManagerTest, CountsOneResultPerRunAndTheBestValuesOnlyWhileTheRunIsActive) {
  progress.Initialize();
  // The won and lost events carry no level, so their results go to the selected one.
  levels.SelectLevel(2);
  // The 9 is above the stored 4 and would be taken if a run were active.
  progress.UpdateWaves(2, 9);
  EXPECT_EQ(progress.GetProgressData(2).Waves, 4) << "no run: ignored";

  gameplay.StartGameplay();
  progress.UpdateWaves(2, 3);
  progress.UpdateKills(2, 6);
  // 5 comes after 6, so the stored kills must stay at 6.
  progress.UpdateKills(2, 5);
  EXPECT_EQ(progress.GetProgressData(2).Waves, 4) << "a lower value keeps the best";
  EXPECT_EQ(progress.GetProgressData(2).Kills, 6);

  events.Fire(Events::GameWonEvent{});
  // The first result settles the run; the second win and the loss after it must not be counted.
  events.Fire(Events::GameWonEvent{});
  events.Fire(Events::GameLostEvent{});
  gameplay.EndGameplay();
  progress.UpdateKills(2, 50);
  EXPECT_EQ(progress.GetProgressData(2).WinsAmount, 1);
  EXPECT_EQ(progress.GetProgressData(2).DefeatsCount, 0);
  EXPECT_EQ(progress.GetProgressData(2).Kills, 6) << "after the end of the run: ignored";

  // A new run accepts one result again, this time the defeat.
  gameplay.StartGameplay();
  events.Fire(Events::GameLostEvent{});
  gameplay.EndGameplay();
  Settle();
  EXPECT_EQ(progress.GetProgressData(2).DefeatsCount, 1) << "the next run counts again";
  // Looks for part of the text, as the records of the other levels do not matter here.
  EXPECT_NE(
      storage.files[kSaved].find(R"("Level":2,"Waves":4,"Kills":6,"TotalUnits":5,"WinsAmount":1,"DefeatsCount":1)"),
      std::string::npos);
}

TEST_F(ProgressLevelManagerTest, TheFirstRecordWithABoxNotOpenedIsOffered) {
  progress.Initialize();
  // Level 1 has both boxes at 3, the opened state, so the search has to pass over it and stop at
  // level 2.
  progress.GetProgressData(1).CasesState() = {3, 3};
  progress.GetProgressData(2).CasesState() = {2, 1};
  ASSERT_NE(progress.GetProgressDataWithoutOpenedCase(), nullptr);
  EXPECT_EQ(progress.GetProgressDataWithoutOpenedCase()->Level, 2);
  // Level 3 still had its first start states of 1, so it must be opened as well before nothing is
  // left to offer.
  for (int level : {2, 3}) progress.GetProgressData(level).CasesState() = {3, 3};
  EXPECT_EQ(progress.GetProgressDataWithoutOpenedCase(), nullptr);
}
