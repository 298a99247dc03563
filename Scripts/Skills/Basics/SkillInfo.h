#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Basics/IData.h"

namespace Implementations::Skills {

/// One skill of the draw's pool: its key, category ("Weapon", "Turret", "Support",
/// "Ability"), current merge level, weight and chances in percent. The pool holds one
/// record per key and hands out its own records to the draw and the screen.
class SkillInfo : public Fundamentals::IData {
 public:
  SkillInfo() = default;
  SkillInfo(std::string id, std::string unitType, int level, float weight, bool isAddition, float dropChance,
            float ultimateDropChance)
      : _id(std::move(id)),
        _unitType(std::move(unitType)),
        _level(level),
        _weight(weight),
        _isAddition(isAddition),
        _dropChance(dropChance),
        _ultimateDropChance(ultimateDropChance) {}

  const std::string& Id() const { return _id; }
  const std::string& UnitType() const { return _unitType; }
  int Level() const { return _level; }
  bool IsAddition() const { return _isAddition; }
  float Weight() const { return _weight; }
  float DropChance() const { return _dropChance; }
  float UltimateDropChance() const { return _ultimateDropChance; }

  void SetLevel(int level) { _level = level; }
  void SetWeight(float weight) { _weight = weight; }
  void SetIsAddition(bool isAddition) { _isAddition = isAddition; }
  void SetChance(float chance) { _dropChance = chance; }
  void SetUltimateChance(float chance) { _ultimateDropChance = chance; }

  /// Same id, category and level.
  bool Equals(const SkillInfo& other) const {
    return _id == other._id && _unitType == other._unitType && _level == other._level;
  }
  /// Combines id, category and level.
  std::size_t GetHashCode() const;

 private:
  std::string _id;
  std::string _unitType;
  int _level = 0;
  float _weight = 0.0f;
  bool _isAddition = false;
  float _dropChance = 0.0f;
  float _ultimateDropChance = 0.0f;
};

}  // namespace Implementations::Skills
