/*
 * Passes a draw-table row through the archive field by field under fixed keys, which saved rows
 * depend on.
 */
#include "Skills/Basics/SkillData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Skills {

void SkillData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("Id", Id);
  archive.Field("Weight", Weight);
  archive.Field("UltimateDropK", UltimateDropK);
}

}  // namespace Implementations::Skills
