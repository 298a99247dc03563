/*
 * Connects the quests to storage, rewards and the rest of the game. `Construct` indexes the
 * configured data, then `Initialize` builds each quest with its saved state, subscribes to it and
 * starts it. From there the quests' events drive everything: progress queues a write of the whole
 * record, and activation and completion are also announced by id.
 */
#include "Quests/Basics/QuestsManager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/GameManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Rewards/Specifics/Attributes/RewardAttribute.h"

namespace Implementations::Quests {

QuestsManager::~QuestsManager() { Dispose(); }

void QuestsManager::Construct(Engine::Resolver& resolver, std::shared_ptr<QuestsConfig> questsConfig,
                              Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                              Game::GameManager& gameManager) {
  // The services are held as bare pointers and must outlive this manager; the game manager is
  // still used by the `Dispose` call in the destructor.
  _objectResolver = &resolver;
  _questsConfig = questsConfig ? std::move(questsConfig) : std::make_shared<QuestsConfig>();
  _databaseManager = &databaseManager;
  _rewardsManager = &rewardsManager;
  _gameManager = &gameManager;
  _questsDatas.clear();
  for (const auto& data : _questsConfig->QuestDatas()) {
    const std::string id = data ? data->Id() : std::string();
    // Data skipped here gets no quest either, since `BuildQuests` walks this same list.
    if (id.empty()) continue;
    if (GetQuestData(id)) throw std::invalid_argument("QuestsConfig: two quests have the id \"" + id + "\"");
    _questsDatas.emplace_back(id, data);
  }
}

void QuestsManager::Initialize() {
  const std::string& key = _questsConfig->QuestsDatabaseKey();
  if (!_databaseManager->Contain(key)) {
    BuildQuests(nullptr, key);
    ProvideQuestsToDatabase();
  } else {
    const std::optional<std::string> text = _databaseManager->TryReceive(key);
    // Returning here skips the quest and quit subscriptions below, so none of those handlers can
    // queue an empty record over the stored one.
    if (!text) {
      Engine::Log::Error("Quests: the record \"{}\" cannot be read; quests are not started this run", key);
      return;
    }
    try {
      const Engine::Json states = Engine::ParseJson(*text, key);
      if (!states.is_object()) throw Engine::JsonError(key, "$", "expected an object of quest states by quest id");
      BuildQuests(&states, key);
    } catch (const Engine::JsonError& error) {
      // One bad state resets all quests: if quest "a" restores but "b" has a number for
      // `_isCompleted`, the rebuild below discards the restored "a" too.
      _databaseManager->KeepAside(key, error.what());
      BuildQuests(nullptr, key);
    }
  }
  for (const auto& [id, data] : _questsDatas) {
    const std::shared_ptr<Quest> quest = _quests.at(id);
    quest->Construct(*_objectResolver);
    // Subscribed before `Initialize`, because a stage whose conditions were all met before the
    // restart passes, and raises its event, inside that call.
    quest->OnActivated.Subscribe([this](Quest& activated) { HandleActivated(activated); });
    quest->OnCompleted.Subscribe([this](Quest& completed) { HandleCompleted(completed); });
    quest->OnProgressChanged.Subscribe([this](Quest&) { ProvideQuestsToDatabase(); });
    quest->Initialize();
  }
  _quitSubscription = _gameManager->OnApplicationQuit.Subscribe([this] { ProvideQuestsToDatabase(); });
}

void QuestsManager::BuildQuests(const Engine::Json* states, const std::string& key) {
  // Every quest is built before any starts, so a bad state leaves no quest half started.
  _quests.clear();
  for (const auto& [id, data] : _questsDatas) {
    auto quest = std::make_shared<Quest>(*data);
    // The second argument labels errors: key `quests` and id `q1` give `quests (quest "q1")`.
    if (states && states->contains(id)) quest->ApplyState((*states)[id], key + " (quest \"" + id + "\")");
    _quests.emplace(id, std::move(quest));
  }
}

void QuestsManager::Dispose() {
  if (_gameManager && _quitSubscription) _gameManager->OnApplicationQuit.Unsubscribe(_quitSubscription);
  // With the token cleared, the destructor's call after an explicit `Dispose` does nothing.
  _quitSubscription = {};
}

std::shared_ptr<QuestData> QuestsManager::GetQuestData(const std::string& id) const {
  for (const auto& [questId, data] : _questsDatas)
    if (questId == id) return data;
  return nullptr;
}

std::shared_ptr<Quest> QuestsManager::GetQuest(const std::string& id) const {
  const auto found = _quests.find(id);
  return found == _quests.end() ? nullptr : found->second;
}

void QuestsManager::ProvideQuestsToDatabase() {
  // Hands over a callable instead of text, so the record shows the quests as they are when it
  // runs.
  _databaseManager->ProvideByQueue(_questsConfig->QuestsDatabaseKey(), [this] { return SerializeRecord(); });
}

std::string QuestsManager::SerializeRecord() const {
  Engine::Json record = Engine::Json::object();
  for (const auto& [id, quest] : _quests) record[id] = quest->CaptureState();
  return record.dump();
}

void QuestsManager::HandleActivated(Quest& quest) {
  const std::string id = quest.Id();
  Engine::Log::Info("Quest \"{}\" activated", id);
  if (!id.empty()) OnQuestActivated.Raise(id);
  ProvideQuestsToDatabase();
}

void QuestsManager::HandleCompleted(Quest& quest) {
  const std::string id = quest.Id();
  if (id.empty()) return;
  Engine::Log::Info("Quest \"{}\" completed", id);
  if (const auto data = GetQuestData(id)) {
    // The reward comes from the authored data because a `Quest` copies only the id and condition
    // attributes.
    const auto reward = data->GetAttribute<Fundamentals::StaticsTag, Rewards::RewardAttribute>();
    if (reward && reward->Value()) _rewardsManager->TryReceive(reward->Value()).Forget();
  }
  ProvideQuestsToDatabase();
  OnQuestCompleted.Raise(id);
}

}  // namespace Implementations::Quests
