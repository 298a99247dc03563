/*
 * Answers weight lookups over the gacha base table and maps the table and its limits to JSON.
 * Lookups scan the rows in order and fall back to a default for an unknown id. A read checks the
 * rows and limits, while SetSkillWeight changes rows in memory without those checks.
 */
#include "Skills/Basics/GachaConfig.h"

#include <cmath>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Skills {

std::vector<std::string> GachaConfig::GetBasicSkillsIds() const {
  std::vector<std::string> ids;
  for (const SkillData& row : _gachaBaseTable) ids.push_back(row.Id);
  return ids;
}

// The first match wins: if two rows share an id with weights 2 and 5, this gives 2.
float GachaConfig::GetBasicSkillWeight(std::string_view id) const {
  for (const SkillData& row : _gachaBaseTable)
    if (row.Id == id) return row.Weight;
  return kDefaultWeight;
}

float GachaConfig::GetBasicUltimateWeight(std::string_view id) const {
  for (const SkillData& row : _gachaBaseTable)
    if (row.Id == id) return static_cast<float>(row.UltimateDropK);
  return kDefaultUltimateWeight;
}

// Changes each row with the id, where the getters stop at the first; an unknown id changes
// nothing. Callers must pass a positive, finite value to keep the rule that Serialize checks.
void GachaConfig::SetSkillWeight(std::string_view id, float value) {
  for (SkillData& row : _gachaBaseTable)
    if (row.Id == id) row.Weight = value;
}

void GachaConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gachaDatabaseKey", _gachaDatabaseKey);
  archive.Field("_gachaBaseTable", _gachaBaseTable);
  archive.Field("downgradeK", downgradeK);
  archive.Field("_gachaThresholdMin", _gachaThresholdMin);
  archive.Field("_gachaThresholdMax", _gachaThresholdMax);
  if (!archive.IsReading()) return;
  // Chances are shares of the pool's total weight: a weight that is not a positive
  // number would make them negative or undefined.
  for (std::size_t i = 0; i < _gachaBaseTable.size(); ++i) {
    const SkillData& row = _gachaBaseTable[i];
    const std::string at = "\"_gachaBaseTable\" row " + std::to_string(i);
    if (row.Id.empty()) archive.Fail("expected a skill key in \"Id\" at " + at + ", found an empty string");
    // The finite test is needed because NaN <= 0 is false, so NaN would pass the second test
    // alone.
    if (!std::isfinite(row.Weight) || row.Weight <= 0.0f)
      archive.Fail("expected a positive \"Weight\" at " + at + " (\"" + row.Id + "\"), found " +
                   std::to_string(row.Weight));
    // Unlike the weight, 0 is accepted here.
    if (row.UltimateDropK < 0)
      archive.Fail("expected \"UltimateDropK\" of 0 or more at " + at + " (\"" + row.Id + "\"), found " +
                   std::to_string(row.UltimateDropK));
  }
  if (!std::isfinite(downgradeK) || downgradeK <= 0.0f)
    archive.Fail("expected a positive \"downgradeK\", found " + std::to_string(downgradeK));
  // Equal limits pass: 5 and 5 load, while 6 and 5 fail.
  if (_gachaThresholdMin > _gachaThresholdMax)
    archive.Fail("expected \"_gachaThresholdMin\" (" + std::to_string(_gachaThresholdMin) +
                 ") not above \"_gachaThresholdMax\" (" + std::to_string(_gachaThresholdMax) + ")");
}

}  // namespace Implementations::Skills
