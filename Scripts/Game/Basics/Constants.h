#pragma once

#include <array>
#include <string_view>

namespace Implementations::Game {

/// Ids and settings shared by every part of the game. None changes at run time.
struct Constants {
  static constexpr std::string_view BucksId = "Bucks";
  static constexpr std::string_view BaseballCards = "Baseball Cards";
  static constexpr std::string_view ArmorScrolls = "Armor Scroll";
  static constexpr std::string_view BagScrolls = "Bag Scroll";
  static constexpr std::string_view HatScrolls = "Hat Scroll";
  static constexpr std::string_view WeaponScrolls = "Weapon Scroll";
  static constexpr std::string_view BaseballSupport = "Baseball Support Item";
  static constexpr std::string_view CheerleaderSupport = "Cheerleader Support Item";
  static constexpr std::string_view FootballGirlSupport = "Football Girl Support Item";
  static constexpr std::string_view MascotSupport = "Mascot Support Item";
  static constexpr std::array<std::string_view, 4> ScrollsIds = {ArmorScrolls, WeaponScrolls, BagScrolls, HatScrolls};

  // Registry ids of scene objects.
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view MainCamera = "Main Camera";
  static constexpr std::string_view AlwaysOnTopCamera = "Always On Top Camera";
  static constexpr std::string_view MarkerController = "Custom Markers Controller";
  static constexpr std::string_view SelectionController = "Enemy Selection Controller";
  static constexpr std::string_view SkillsZoneScanner = "Skills Zone Scanner";
  static constexpr std::string_view GlobalZoneScanner = "Global Zone Scanner";
  static constexpr std::string_view AttackZonePath = "Attack Zone Path";

  static constexpr std::string_view LethalitySkill = "Lethality Spec Skill";
  static constexpr std::string_view LevelCase = "Level Case";
  static constexpr std::string_view EnoughColor = "#77BE01";
  static constexpr std::string_view NotEnoughColor = "#FF5436";

  // Saved records all use the one type-tagged JSON form of Engine::JsonArchive:
  // type names on every object and collection, short form, no converters.
  // `JsonSerializerSettings` is therefore that archive itself, not a value here.
};

}  // namespace Implementations::Game
