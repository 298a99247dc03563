#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Skills/Basics/SkillData.h"

namespace Implementations::Skills {

/// The skills a run can offer at its level-ups and the rules of their weights.
///
/// Content: "_gachaDatabaseKey", "_gachaBaseTable" (rows of "Id", "Weight",
/// "UltimateDropK"), "downgradeK", "_gachaThresholdMin", "_gachaThresholdMax". A read
/// refuses a row without an id, a weight that is not a positive number, a negative
/// "UltimateDropK", a "downgradeK" that is not positive and a minimum above the maximum.
class GachaConfig : public Engine::Registered<GachaConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.GachaConfig, Game";

  /// The weight of an id without a table row.
  static constexpr float kDefaultWeight = 1000.0f;
  /// The ultimate factor (percent) of an id without a table row.
  static constexpr float kDefaultUltimateWeight = 50.0f;

  /// The base table's ids in table order (repeats included).
  std::vector<std::string> GetBasicSkillsIds() const;
  /// The weight of the first row with the id; `kDefaultWeight` when none has it.
  float GetBasicSkillWeight(std::string_view id) const;
  /// The `UltimateDropK` of the first row with the id; `kDefaultUltimateWeight` when none has it.
  float GetBasicUltimateWeight(std::string_view id) const;
  /// Sets the weight of every row with the id.
  void SetSkillWeight(std::string_view id, float value);

  const std::string& GachaDatabaseKey() const { return _gachaDatabaseKey; }
  float DowngradeK() const { return downgradeK; }
  int GachaThresholdMin() const { return _gachaThresholdMin; }
  int GachaThresholdMax() const { return _gachaThresholdMax; }

  // Authoring and tests.
  std::vector<SkillData>& GachaBaseTable() { return _gachaBaseTable; }
  void SetDowngradeK(float value) { downgradeK = value; }
  void SetThresholds(int min, int max) {
    _gachaThresholdMin = min;
    _gachaThresholdMax = max;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _gachaDatabaseKey;
  std::vector<SkillData> _gachaBaseTable;
  float downgradeK = 2.0f;
  int _gachaThresholdMin = 3;
  int _gachaThresholdMax = 5;
};

}  // namespace Implementations::Skills
