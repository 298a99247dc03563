/*
 * Makes the offer classes known to the type registry, running the registrations of the modules
 * they build on first, so that one call covers fundamentals, purchases, rewards and offers.
 */
#include "Offers/Installers/OffersTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Offers/Basics/Offer.h"
#include "Offers/Basics/OfferData.h"
#include "Offers/Basics/OffersConfig.h"
#include "Offers/Installers/OffersManagerInstaller.h"
#include "Offers/Specifics/Attributes/AlternativeOfferAttribute.h"
#include "Offers/Specifics/Attributes/ExecutionAttribute.h"
#include "Offers/Specifics/Attributes/OfferTypeMarkers.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Rewards/Installers/RewardsTypes.h"

namespace Implementations::Offers {

void RegisterOffersTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Purchases::RegisterPurchasesTypes(registry);
  Rewards::RegisterRewardsTypes(registry);
  // ExecutionAttribute derives from a fundamentals class, which the calls above have covered by
  // now. OfferTypeAttribute is listed ahead of the two pack markers that derive from it.
  Engine::RegisterTypes<ExecutionAttribute, AlternativeOfferAttribute, OfferTypeAttribute, NoAdsPackTypeAttribute,
                        PremiumPackTypeAttribute, Offer, OfferData, OffersConfig, OffersManagerInstaller>(registry);
}

}  // namespace Implementations::Offers
