#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Quests/Basics/QuestData.h"

namespace Implementations::Quests {

/// The quests of the game and the key of their saved progress.
class QuestsConfig : public Engine::Registered<QuestsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.QuestsConfig, Game";

  const std::string& QuestsDatabaseKey() const { return _questsDatabaseKey; }
  const std::vector<std::shared_ptr<QuestData>>& QuestDatas() const { return _questDatas; }
  void SetQuestsDatabaseKey(std::string key) { _questsDatabaseKey = std::move(key); }
  void SetQuestDatas(std::vector<std::shared_ptr<QuestData>> datas) { _questDatas = std::move(datas); }

  /// Reads "_questsDatabaseKey" (required) and "_questDatas"; a null entry fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _questsDatabaseKey;
  std::vector<std::shared_ptr<QuestData>> _questDatas;
};

}  // namespace Implementations::Quests
