#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Quests/Basics/Quest.h"
#include "Quests/Basics/QuestsConfig.h"

namespace Engine {
class Resolver;
}
namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Game {
class GameManager;
}
namespace Implementations::Rewards {
class RewardsManager;
}

namespace Implementations::Quests {

/// Runs every configured quest for the player and announces by id when one is activated
/// and when one is completed (granting its data's reward first, without waiting).
///
/// The record under the configured key is a JSON object from quest id to that quest's
/// state (`Quest::CaptureState`); the quests themselves are rebuilt from the configuration
/// at every start, so authored changes reach saved players. It is queued for writing after
/// every activation, completion and condition progress, and when the app quits.
/// A record that is not such an object is kept aside (the log names it) and the quests start
/// afresh; a record the store cannot read leaves the quests unstarted for the run and the
/// record untouched. States of ids no longer configured are dropped at the next save.
class QuestsManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  Engine::Event<const std::string&> OnQuestActivated;
  Engine::Event<const std::string&> OnQuestCompleted;

  QuestsManager() = default;
  ~QuestsManager() override;
  QuestsManager(const QuestsManager&) = delete;
  QuestsManager& operator=(const QuestsManager&) = delete;

  /// Keeps the services and maps the quest data by id; data without an id is left out and
  /// two data with one id throw `std::invalid_argument` naming it.
  void Construct(Engine::Resolver& resolver, std::shared_ptr<QuestsConfig> questsConfig,
                 Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                 Game::GameManager& gameManager);
  /// Loads the states, builds, injects and starts every quest, and saves at quit.
  void Initialize() override;
  /// Stops listening to the quests and the quit.
  void Dispose() override;

  /// The data or quest of the id; null for an empty or unknown id.
  std::shared_ptr<QuestData> GetQuestData(const std::string& id) const;
  std::shared_ptr<Quest> GetQuest(const std::string& id) const;
  /// Queues the record's write.
  void ProvideQuestsToDatabase();
  /// The record's text now.
  std::string SerializeRecord() const;

 private:
  void BuildQuests(const Engine::Json* states, const std::string& key);
  void HandleActivated(Quest& quest);
  void HandleCompleted(Quest& quest);

  Engine::Resolver* _objectResolver = nullptr;
  std::shared_ptr<QuestsConfig> _questsConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  Rewards::RewardsManager* _rewardsManager = nullptr;
  Game::GameManager* _gameManager = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<QuestData>>> _questsDatas;  // config order
  std::map<std::string, std::shared_ptr<Quest>> _quests;
  Engine::SubscriptionToken _quitSubscription;
};

}  // namespace Implementations::Quests
