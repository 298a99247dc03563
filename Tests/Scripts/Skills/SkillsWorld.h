#pragma once

// A small run for the skills tests: merge chains, a draw table, a level with its
// exclusions, and fakes for the economy and the player's loadout.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/IGameplayClock.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/IWavesProgress.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Support/FakeStorage.h"

namespace SkillsTest {

using namespace Implementations;

/// Prices by level id: a level listed in `unaffordable` cannot be paid.
struct FakePurchases : Skills::IMergePurchases {
  std::set<std::string> unaffordable;
  std::vector<std::string> paid;  // level ids, in payment order
  bool CanPurchase(const Skills::UpgradeGameplayData& level) override { return !unaffordable.contains(level.Id()); }
  bool TryPurchase(const Skills::UpgradeGameplayData& level) override {
    if (unaffordable.contains(level.Id())) return false;
    paid.push_back(level.Id());
    return true;
  }
};

struct FakeLoadout : Skills::IPlayerLoadout {
  std::optional<std::string> mainWeapon;
  std::set<std::string> ownedSupports;  // skill definition ids
  std::optional<std::string> MainWeaponUpgradeKey() const override { return mainWeapon; }
  bool OwnsSupport(const std::string& skillId) const override { return ownedSupports.contains(skillId); }
};

/// The run's flags; every pause and unpause is written to `log`.
struct FakeRun : Skills::IGameplayRun {
  std::vector<std::string>* log = nullptr;
  bool active = true;
  bool paused = false;
  bool IsGameplayStateActive() const override { return active; }
  bool IsGameplayPaused() const override { return paused; }
  void PauseGameplay() override {
    paused = true;
    if (log) log->push_back("pause");
  }
  void UnpauseGameplay() override {
    paused = false;
    if (log) log->push_back("unpause");
  }
};

struct FakeClock : Skills::IGameplayClock {
  std::vector<std::string>* log = nullptr;
  void Pause() override {
    if (log) log->push_back("clock pause");
  }
  void Resume() override {
    if (log) log->push_back("clock resume");
  }
};

struct FakeWaves : Skills::IWavesProgress {
  int passed = 0;
  int count = 10;
  int WavesPassed() const override { return passed; }
  int WavesCount() const override { return count; }
};

enum class Kind { Weapon, Turret, Support, Ability };

/// A chain of `levels` levels with ids "<key> 1", "<key> 2", ...; the first carries the category.
Skills::GameplayUpgradeConfig::Chain MakeChain(const std::string& key, int levels, Kind kind);

/// The merge store, the pool and their collaborators, wired as the container wires them.
struct SkillsWorld {
  SkillsWorld();

  /// Adds a chain and a base-table row of weight `weight`.
  void AddSkill(const std::string& key, int levels, Kind kind, float weight = 100.0f, int ultimateDropK = 50);
  /// Replaces the current level's exclusions, as "Id" to "untilWave".
  void SetExcludes(const std::vector<std::pair<std::string, int>>& excludes, bool restrictedUltimates = false);
  /// Merges the key `times` times, expecting each to succeed.
  void Merge(const std::string& key, int times);

  Events::EventsManager events;
  std::shared_ptr<Skills::GameplayUpgradeConfig> upgrades = std::make_shared<Skills::GameplayUpgradeConfig>();
  std::shared_ptr<Skills::GachaConfig> gacha = std::make_shared<Skills::GachaConfig>();
  std::shared_ptr<FakePurchases> purchases = std::make_shared<FakePurchases>();
  std::shared_ptr<FakeLoadout> loadout = std::make_shared<FakeLoadout>();
  std::shared_ptr<Levels::LevelsConfig> levelsConfig = std::make_shared<Levels::LevelsConfig>();
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Skills::UpgradeGameplayManager store;
  Skills::GachaManager pool;
};

}  // namespace SkillsTest
