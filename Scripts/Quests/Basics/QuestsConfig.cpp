/*
 * Reads and writes the quest list with its save key, and validates both after a read.
 */
#include "Quests/Basics/QuestsConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Quests {

void QuestsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_questsDatabaseKey", _questsDatabaseKey);
  archive.Field("_questDatas", _questDatas);
  // The checks below apply to reading only; a write does not test for an empty key or null
  // entries.
  if (!archive.IsReading()) return;
  if (_questsDatabaseKey.empty()) archive.Fail("expected \"_questsDatabaseKey\" to name the record");
  for (const auto& data : _questDatas)
    if (!data) archive.Fail("expected every entry of \"_questDatas\" to be a QuestData, found null");
}

}  // namespace Implementations::Quests
