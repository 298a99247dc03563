/*
 * Passes the skill definitions through the archive and, when reading, checks the loaded pairs in
 * order.
 */
#include "Skills/Basics/SkillsConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Skills {

void SkillsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_skills", _skills);
  if (!archive.IsReading()) return;
  std::set<std::string> ids;
  for (const auto& [id, definition] : _skills) {
    if (id.empty()) archive.Fail("expected a skill id as every key of \"_skills\", found an empty one");
    // The pairs sit in a vector, which would accept a repeated key, so the set is what detects it.
    if (!ids.insert(id).second) archive.Fail("expected unique skill ids in \"_skills\", found \"" + id + "\" twice");
    if (!definition) archive.Fail("expected a definition for \"_skills\" key \"" + id + "\", found null");
  }
}

}  // namespace Implementations::Skills
