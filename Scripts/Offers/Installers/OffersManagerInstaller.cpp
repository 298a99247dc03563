/*
 * Puts the offers manager into the container with its configuration asset, which the archive fills
 * in from "_config" before Install needs it.
 */
#include "Offers/Installers/OffersManagerInstaller.h"

#include <stdexcept>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Offers/Basics/OffersManager.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Offers {

void OffersManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // An installer that was built in code rather than read from an archive can still hold no asset,
  // so the pointer is tested again before it is shared.
  if (!_config) throw std::invalid_argument("OffersManagerInstaller: \"_config\" names no OffersConfig asset");
  builder.RegisterEntryPoint<OffersManager>().AsSelf().WithParameter("config", _config.Shared());
}

void OffersManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_config", _config, "an OffersConfig asset");
}

}  // namespace Implementations::Offers
