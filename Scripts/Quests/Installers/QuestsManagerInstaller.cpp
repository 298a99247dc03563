/*
 * Puts the quests manager into the container together with the configuration asset it runs from.
 */
#include "Quests/Installers/QuestsManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Game/Basics/GameManager.h"
#include "Quests/Basics/QuestsManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Quests {

void QuestsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Stops the setup here because `QuestsManager::Construct` replaces a null configuration with an
  // empty one, and the game would then run without quests and without any error.
  if (!_questsConfig) throw std::invalid_argument("QuestsManagerInstaller: \"_questsConfig\" names no QuestsConfig asset");
  builder.RegisterEntryPoint<QuestsManager>().AsSelf().WithParameter("questsConfig", _questsConfig.Shared());
}

void QuestsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_questsConfig", _questsConfig, "a QuestsConfig asset");
}

}  // namespace Implementations::Quests
